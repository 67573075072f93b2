// libcurl's handles owned (freed by their own libcurl call when they go out of scope), and one start of
// the library for every user of it.
//
//     const CurlEasy curl = newCurlEasy(); // starts libcurl once, then curl_easy_init
//     CurlList recipients(curl_slist_append(nullptr, "<to@example.org>"));
#pragma once

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace vantro {

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlUrlDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
struct CurlMimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;
using CurlMime = std::unique_ptr<curl_mime, CurlMimeDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// Starts libcurl the first time, from whichever thread comes first.
inline void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A new easy handle (empty when libcurl cannot make one), libcurl started first.
inline CurlEasy newCurlEasy() {
    initialiseCurl();
    return CurlEasy(curl_easy_init());
}

} // namespace vantro
