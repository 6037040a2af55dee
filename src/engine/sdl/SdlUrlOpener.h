// Opens addresses with the desktop's handler (xdg-open), and tells when it found no program.
#pragma once
#include <string>
#include <vector>

#include "engine/UrlOpener.h"

namespace letrario {

class SdlBackend;

// The handler runs as a program of its own; when it ends soon with a failure (no mail program,
// no browser), onLateFailure is called with the address. Store addresses (market:) have no
// handler on a desktop.
class SdlUrlOpener : public UrlOpener {
public:
    explicit SdlUrlOpener(SdlBackend& backend) : backend_(backend) {}
    void poll() override;

protected:
    bool launch(const std::string& url) override;

private:
    struct Pending {
        int pid;
        std::string url;
        unsigned startedMs;
    };
    SdlBackend& backend_;
    std::vector<Pending> pending_;
};

}  // namespace letrario
