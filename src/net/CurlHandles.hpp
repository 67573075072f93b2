// libcurl's handles owned (freed by their own libcurl call when they go out of scope), one start of the
// library for every user of it, and the options every HTTP request of the application shares.
//
//     const CurlEasy curl = newCurlEasy(); // starts libcurl once, then curl_easy_init
//     CurlList recipients(curl_slist_append(nullptr, "<to@example.org>"));
#pragma once

#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <string>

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

// An HTTP request to `url` (http or https only, no redirects, the peer's certificate and name verified,
// no signals, the whole transfer within `timeout`, our user agent).
inline void setHttpRequestOptions(CURL* curl, const std::string& url, std::chrono::milliseconds timeout) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Vantro Lite");
}

} // namespace vantro
