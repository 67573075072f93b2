// libvantro_net.so: its one entry point, looked up by the core on the first transfer.
#include "CurlTransfers.hpp"

extern "C" __attribute__((visibility("default"))) const vantro::NetTransfers* vantro_net_transfers() {
    static const vantro::NetTransfers transfers{vantro::net::urlParts, vantro::net::request,
                                                vantro::net::upload, vantro::net::sendMail};
    return &transfers;
}
