/*
 * Gathers helpers for toasts, outgoing links, mail reports, store addresses and shared texts.
 * Links and mails are built as address strings first and then go through open(), which tries the
 * platform hook and tells the player how it went. The hooks openUrl, toast and setClipboard may be
 * unset, so each is tested before it is called. Toasts are found by the tag "Toast", which
 * showToast(), replaceToast() and ToastLife all rely on.
 */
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
    void restart(double seconds) {
        seconds_ = seconds;
        // The earlier wait must be stopped first, or it would still remove the toast at its old
        // time. A toast of 2.5 seconds restarted for 2.5 after 2 seconds goes at 4.5, not at 2.5.
        stopAllSequences();
        start();
    }

protected:
    void start() override {
        startSequence().wait(seconds_).then([this] {
            // Found by tag rather than through the owner, so the toast carrying this component is
            // removed along with any other.
            for (GameObject* toast : world().findAllWithTag("Toast")) world().destroy(toast);
        });
    }

private:
    double seconds_;
};

constexpr double kNoticeSeconds = 2.5;

void notify(const std::string& text) {
    // Without a toast hook the notice is silently dropped.
    if (Util::toast) Util::toast(text, kNoticeSeconds);
}

bool isMail(const std::string& url) { return url.rfind("mailto:", 0) == 0; }

std::string failureNotice(const std::string& url) {
    if (isMail(url)) return TextUtil::replaceAll(Idioma::getText("mail_failed"), "{address}", settings::support_mail);
    return Idioma::getText("link_failed");
}

bool open(const std::string& url) {
    bool opened = false;
    std::string shown = url;
    if (Util::openUrl) {
        opened = Util::openUrl(url);
        const std::string web = Util::webAddressFor(url);
        // A second try is made only when webAddressFor() gives a different address: a store link
        // that no program takes is tried again as a web page, while a mail or web address that
        // failed is not repeated.
        if (!opened && web != url && Util::openUrl(web)) opened = true;
    }
    if (!opened) {
        // The log names the kind of address only; the address itself is not written to it.
        Logs::device(isMail(url) ? "no mail program could be opened" : "no program could open a link");
        notify(failureNotice(url));
        return false;
    }
    notify(Idioma::getText(isMail(url) ? "opening_mail" : "opening_page"));
    return true;
}

std::string mailAddress(const std::string& subject, const std::string& body) {
    // Both parts are escaped, so an "&" or "=" typed in a question cannot end the field or start
    // another one.
    return std::string("mailto:") + settings::support_mail + "?subject=" + Util::MyEscapeURL(subject) +
           "&body=" + Util::MyEscapeURL(body);
}

std::string aboutTheGame() {
    // Lines end in "\r\n", the line break of mail bodies, which MyEscapeURL() turns into "%0D%0A".
    return std::string(build::kAppIdentifier) + "\r\n" + Idioma::getIdioma() + "\r\n\r\n" + "--- " +
           std::string(build::kProductName) + " " + std::string(build::kVersion) + " ---\r\n\r\n";
}

}  // namespace

std::string Util::MyEscapeURL(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned char: bytes from 0x80 up would be negative in a signed char, and c >> 4
    // would then index before the start of hex.
    for (unsigned char c : url) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Works byte by byte, so a UTF-8 letter gives several groups: "ñ" (C3 B1) becomes
            // "%C3%B1", and a space "%20".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Util::bugReportAddress(const std::string& txtAdd) {
    return mailAddress("Game bugs", txtAdd + "\r\n" + aboutTheGame());
}

void Util::SendEmail(const std::string& txtAdd) { open(bugReportAddress(txtAdd)); }

std::string Util::questionReportAddress(const std::string& question, const std::string& previous) {
    std::string body = Idioma::getText("question_label") + " " + question + "\r\n";
    // With no previous question, its label is left out too.
    if (!previous.empty()) body += Idioma::getText("previous_question_label") + " " + previous + "\r\n";
    return mailAddress(Idioma::getText("report_subject"), body + "\r\n" + aboutTheGame());
}

void Util::reportQuestion(const std::string& question, const std::string& previous) {
    open(questionReportAddress(question, previous));
}

void Util::openFailed(const std::string& url) { notify(failureNotice(url)); }

void Util::showToast(World& world, const std::string& text, double seconds) {
    // While a toast is up a new text is dropped, not queued; replaceToast() is the way to change
    // what is shown.
    if (world.findWithTag("Toast")) return;
    GameObject* toast = world.instantiate("CanvasToast");
    if (!toast) return;
    // Without this tag the check above would not see the toast and ToastLife would not remove it.
    toast->setTag("Toast");
    if (GameObject* label = toast->find("Toast/TextToast")) {
        if (auto* t = label->getComponent<Text>()) t->setText(text);
    }
    toast->addComponent<ToastLife>(seconds);
}

void Util::showToast(Component& mb, const std::string& text, double seconds) { showToast(mb.world(), text, seconds); }

void Util::replaceToast(World& world, const std::string& text, double seconds) {
    GameObject* toast = world.findWithTag("Toast");
    auto* life = toast ? toast->getComponent<ToastLife>() : nullptr;
    // With no running toast to reuse, this falls back to making one.
    if (!life) {
        showToast(world, text, seconds);
        return;
    }
    if (GameObject* label = toast->find("Toast/TextToast")) {
        if (auto* t = label->getComponent<Text>()) t->setText(text);
    }
    life->restart(seconds);
}

void Util::screenOn(Component& screen) { screen.context().setSleepTimeout(Screen::kNeverSleep); }

void Util::screenOff(Component& screen) { screen.context().setSleepTimeout(1); }

void Util::delayAction(Component& mb, double dTime, std::function<void()> callback) {
    mb.startSequence().wait(dTime).then(std::move(callback));
}

// A tag never stored reads as 1, so it counts as the first time until doneFirtsTime() stores 0.
bool Util::isFirtsTime(const std::string& tag) { return Prefs::getInt(tag, 1) == 1; }

void Util::doneFirtsTime(const std::string& tag) { Prefs::setInt(tag, 0); }

std::string Util::rateAppAddress(const std::string& pakage) {
    switch (platform) {
        case Platform::Android: return "market://details?id=" + pakage;
        case Platform::IPhone:
            // This game's own identifier is swapped for its store id; any other argument is
            // appended as it stands, so it must already be in the form the store address takes.
            return std::string(settings::appstore_app_prefix) +
                   (pakage == build::kAppIdentifier ? std::string(settings::appstore_id) : pakage);
        case Platform::Desktop: break;
    }
    // Another app (a message promoting it) has its store's web page; this game, its own page.
    if (pakage != build::kAppIdentifier) return webAddressFor("market://details?id=" + pakage);
    return settings::game_web_page;
}

std::string Util::myAppsAddress() {
    switch (platform) {
        case Platform::Android: return "market://search?q=pub:" + TextUtil::replaceAll(settings::publisher_search, " ", "+");
        case Platform::IPhone: return settings::appstore_developer_page;
        case Platform::Desktop: break;
    }
    return settings::game_web_page;
}

std::string Util::webAddressFor(const std::string& url) {
    const std::string details = "market://details?id=";
    const std::string search = "market://search?q=";
    // The market prefix is cut off and the rest escaped behind the web one. Any other address
    // comes back unchanged, which open() reads as having no second address to try.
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
    // Only the iPhone gets the App Store link; the desktop shares the Play Store one with Android.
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
    // The notice appears only if the hook reports success. A missing or failing clipboard leaves
    // just a log line.
    if (setClipboard && setClipboard(text)) {
        notify(Idioma::getText("copied_to_clipboard"));
    } else {
        Logs::device("share: no clipboard to put the text on");
    }
}

std::string Util::resultText(const std::string& mode, const std::string& theme, const std::string& score,
                             const std::string& picture) {
    std::string text = TextUtil::replaceAll(Idioma::getText("share_result"), "#appname", build::kProductName) + "\n";
    text += mode;
    // Mode "Duelo", theme "D" and score "3" give "Duelo · D: 3"; without a theme the line is
    // "Duelo: 3".
    if (!theme.empty()) text += " · " + theme;
    text += ": " + score + "\n";
    if (!picture.empty()) text += picture + "\n";
    return text + settings::game_web_page;
}

void Util::shareResult(const std::string& mode, const std::string& theme, const std::string& score,
                       const std::string& picture) {
    const std::string text = resultText(mode, theme, score, picture);
    if (setClipboard && setClipboard(text)) {
        notify(Idioma::getText("copied_to_clipboard"));
    } else {
        Logs::device("share: no clipboard to put the text on");
    }
}

std::string Util::marksPicture(const std::vector<Mark>& marks) {
    std::string out;
    for (size_t i = 0; i < marks.size(); ++i) {
        // The break goes before marks 5, 10 and so on, so 12 marks make rows of 5, 5 and 2. None
        // follows the last row, as resultText() adds its own.
        if (i > 0 && i % 5 == 0) out += "\n";
        out += marks[i] == Mark::Right ? "🟩" : marks[i] == Mark::Wrong ? "🟥" : "⬜";
    }
    return out;
}

bool Util::isAppIsntalled(const std::string&) { return false; }

}  // namespace letrario
