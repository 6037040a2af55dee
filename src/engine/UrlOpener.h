// Opens web, mail and store addresses with the platform, refusing every other kind.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace letrario {

// Only http://, https://, mailto: and market:// addresses are opened (the scheme in any case),
// with something after the scheme, as well-formed UTF-8 without blanks or control characters.
// A refusal is logged with its reason.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the address was handed to the platform.
    bool open(const std::string& url);
    // Some platforms only tell a little later that no program took an address handed over;
    // this is called then (from poll(), on the main thread).
    std::function<void(const std::string& url)> onLateFailure;
    // Looks after the addresses handed over earlier; the engine calls it once a frame.
    virtual void poll() {}
    // "" when the address may be opened, else why not.
    static std::string refusal(std::string_view url);

protected:
    virtual bool launch(const std::string& url) = 0;
};

// Keeps the addresses instead of opening them (tests, the headless driver).
class RecordingUrlOpener : public UrlOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace letrario
