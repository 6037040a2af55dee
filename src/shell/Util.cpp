#include "shell/Util.h"

#include "BuildConfig.h"
#include "BuildSettings.h"
#include "engine/Component.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

// Lives on a shown toast and removes every toast when its time is up.
class ToastLife : public Component {
public:
    explicit ToastLife(double seconds) : seconds_(seconds) {}

protected:
    void start() override {
        startSequence().wait(seconds_).then([this] {
            for (GameObject* toast : world().findAllWithTag("Toast")) world().destroy(toast);
        });
    }

private:
    double seconds_;
};

void notify(const std::string& tag) {
    if (Util::toast) Util::toast(Idioma::getText(tag), 1.5);
}

bool open(const std::string& url) {
    if (!Util::openUrl) return false;
    if (Util::openUrl(url)) return true;
    std::string web = Util::webAddressFor(url);
    if (web != url && Util::openUrl(web)) return true;
    Logs::device("could not open " + url);
    notify("link_failed");
    return false;
}

}  // namespace

std::string Util::MyEscapeURL(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Util::bugReportAddress(const std::string& txtAdd) {
    std::string subject = MyEscapeURL("Game bugs");
    std::string body = txtAdd + "\r\n" + std::string(build::kAppIdentifier) + "\r\n" + Idioma::getIdioma() + "\r\n\r\n" +
                       "--- " + std::string(build::kProductName) + " " + std::string(build::kVersion) + " ---\r\n\r\n";
    return std::string("mailto:") + settings::support_mail + "?subject=" + subject + "&body=" + MyEscapeURL(body);
}

void Util::SendEmail(const std::string& txtAdd) { open(bugReportAddress(txtAdd)); }

void Util::showToast(World& world, const std::string& text, double seconds) {
    if (world.findWithTag("Toast")) return;
    GameObject* toast = world.instantiate("CanvasToast");
    if (!toast) return;
    toast->setTag("Toast");
    if (GameObject* label = toast->find("Toast/TextToast")) {
        if (auto* t = label->getComponent<Text>()) t->setText(text);
    }
    toast->addComponent<ToastLife>(seconds);
}

void Util::showToast(Component& mb, const std::string& text, double seconds) { showToast(mb.world(), text, seconds); }

void Util::screenOn(Component& screen) { screen.context().setSleepTimeout(Screen::kNeverSleep); }

void Util::screenOff(Component& screen) { screen.context().setSleepTimeout(1); }

void Util::delayAction(Component& mb, double dTime, std::function<void()> callback) {
    mb.startSequence().wait(dTime).then(std::move(callback));
}

bool Util::isFirtsTime(const std::string& tag) { return Prefs::getInt(tag, 1) == 1; }

void Util::doneFirtsTime(const std::string& tag) { Prefs::setInt(tag, 0); }

std::string Util::rateAppAddress(const std::string& pakage) {
    switch (platform) {
        case Platform::Android: return "market://details?id=" + pakage;
        case Platform::IPhone:
            return std::string(settings::appstore_app_prefix) +
                   (pakage == build::kAppIdentifier ? std::string(settings::appstore_id) : pakage);
        case Platform::Desktop: break;
    }
    return "market://search?q=" + std::string(settings::publisher_name);
}

std::string Util::myAppsAddress() {
    switch (platform) {
        case Platform::Android: return "market://search?q=pub:" + TextUtil::replaceAll(settings::publisher_search, " ", "+");
        case Platform::IPhone: return settings::appstore_developer_page;
        case Platform::Desktop: break;
    }
    return "market://search?q=" + std::string(settings::publisher_name);
}

std::string Util::webAddressFor(const std::string& url) {
    const std::string details = "market://details?id=";
    const std::string search = "market://search?q=";
    if (url.starts_with(details)) return settings::playstore_web_prefix + MyEscapeURL(url.substr(details.size()));
    if (url.starts_with(search)) return settings::playstore_search_web_prefix + MyEscapeURL(url.substr(search.size()));
    return url;
}

void Util::goToRateApp(const std::string& pakage) { open(rateAppAddress(pakage)); }
void Util::goToRateApp() { goToRateApp(std::string(build::kAppIdentifier)); }
void Util::goToMyAPPs() { open(myAppsAddress()); }
void Util::goToURL(const std::string& url) { open(url); }
void Util::goToQuiraWeb() { open(settings::maker_web_page); }

std::string Util::getDownloadLink() {
    if (platform == Platform::IPhone) return std::string(settings::appstore_web_prefix) + settings::appstore_id;
    return std::string(settings::playstore_web_prefix) + std::string(build::kAppIdentifier);
}

std::string Util::shareText() {
    return TextUtil::replaceAll(Idioma::getText("compartir_punts"), "#appname", build::kProductName);
}

void Util::share() { share(shareText()); }

// A desktop has no share sheet: the text goes to the clipboard and a notice says so.
void Util::share(const std::string& txt) {
    std::string text = txt + " " + getDownloadLink();
    if (setClipboard && setClipboard(text)) {
        notify("copied_to_clipboard");
    } else {
        Logs::device("share: no clipboard to put the text on");
    }
}

bool Util::isAppIsntalled(const std::string&) { return false; }

}  // namespace letrario
