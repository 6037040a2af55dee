// Opens addresses with the desktop's handler, through SDL.
#pragma once
#include "engine/UrlOpener.h"

namespace letrario {

class SdlBackend;

class SdlUrlOpener : public UrlOpener {
public:
    explicit SdlUrlOpener(SdlBackend& backend) : backend_(backend) {}

protected:
    bool launch(const std::string& url) override;

private:
    SdlBackend& backend_;
};

}  // namespace letrario
