/*
 * Shows a stored message from the server and fetches the one for a later visit. On awake, the
 * record kept in Prefs is shown if a day has passed since the last showing and the player has not
 * refused it; then the server is asked for the current message. The answer only replaces the
 * stored record, and a picture that arrives later is written into that record and, if the same
 * message is open, into the dialog. Items of a record are read by position: 0 id, 1 type, 2
 * package, 3 message, 4 picture id, 5 picture in Base64.
 */
#include "shell/DialogNotification.h"

#include <algorithm>
#include <cmath>

#include "BuildConfig.h"
#include "BuildSettings.h"
#include "coins/DailyBonusDate.h"
#include "engine/AppInfo.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LinearLayout.h"
#include "engine/TextMeasurer.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "localisation/Idioma.h"
#include "localisation/TextScript.h"
#include "settings/PrefKeys.h"
#include "shell/NotificationRecord.h"
#include "shell/Util.h"
#include "util/Base64.h"
#include "util/TextUtil.h"

namespace letrario {

std::string DialogNotification::pathNotification = settings::notification_endpoint;
std::string DialogNotification::URL_IMAGE = settings::notification_image_endpoint;
WebLimits DialogNotification::requestLimits{5000, 10000, NotificationRecord::kMaxAnswerBytes, 3};
WebLimits DialogNotification::pictureLimits{5000, 20000, 1024 * 1024, 3};

namespace {

constexpr std::uint32_t kLargestPictureSide = 4096;

bool isPictureType(int type) {
    return type == DialogNotification::PUBLICITY || type == DialogNotification::PUBLICITY_MESSAGE_FIX ||
           type == DialogNotification::PUBLICITY_MESSAGE_LINK;
}

// Item 1 as the game reads it: a whole number that fits 16 bits, else 0 (never shown).
int typeOf(const std::string& item) {
    const std::string t = TextUtil::trim(item);
    // Six characters are enough for "-32768", and the limit keeps std::stoi within range: "999999"
    // converts and is then turned into 0 by the 16-bit check. A lone "-" or a "+5" also gives 0.
    if (t.empty() || t.size() > 6) return 0;
    size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size()) return 0;
    for (size_t k = i; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') return 0;
    }
    const int v = std::stoi(t);
    return v >= -32768 && v <= 32767 ? v : 0;
}

// A missing item reads as empty, so callers can ask for any position without checking the record's
// length.
std::string item(const std::vector<std::string>& record, size_t i) {
    return i < record.size() ? TextUtil::trim(record[i]) : std::string();
}

// Two records tell of the same message with the same picture.
bool sameMessage(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // The length check matters because item() reads missing entries as empty: without it two empty
    // records would count as the same message.
    return a.size() > 4 && b.size() > 4 && item(a, 0) == item(b, 0) && item(a, 2) == item(b, 2) &&
           item(a, 4) == item(b, 4);
}

std::int64_t today() { return DailyBonusDate::ticksOfLocalMidnight(DialogNotification::clock()); }

// A TextScript takes the tag itself; without one, the first direct child with a Text gets the
// translated text.
void setLabel(GameObject& button, const std::string& tag) {
    if (auto* script = button.getComponent<TextScript>()) {
        script->setTagName(tag);
        return;
    }
    for (const auto& child : button.children()) {
        if (auto* t = child->getComponent<Text>()) {
            t->setText(Idioma::getText(tag));
            return;
        }
    }
}

std::uint64_t fingerprint(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace

void DialogNotification::declare(Fields& f) { f.boolean("debug", debug); }

void DialogNotification::log(const std::string& message) const {
    if (debug) Logs::debug("DialogN: " + message);
}

// --- the stored record -------------------------------------------------------------------

std::vector<std::string> DialogNotification::JSonToArray(const std::string& text) {
    return NotificationRecord::parseAnswer(text).value_or(std::vector<std::string>{});
}

std::vector<std::string> DialogNotification::getSplitInformation() {
    // With nothing stored yet, fromStored() gets an empty text; callers check the record's length
    // before they use its positions.
    return NotificationRecord::fromStored(Prefs::getString(PrefKeys::textInformation, ""));
}

void DialogNotification::saveInformation(const std::vector<std::string>& info) {
    Prefs::setString(PrefKeys::textInformation, NotificationRecord::toStored(info));
}

std::string DialogNotification::getIdNotificationSaved() { return item(getSplitInformation(), 0); }
std::string DialogNotification::getPackageNameNotificationSaved() { return item(getSplitInformation(), 2); }

void DialogNotification::saveTicks() { Prefs::setString(PrefKeys::dialogNoti, std::to_string(today())); }
// Day 0 lies far enough back for awake() to count at least one day, so the next awake may show a
// message again.
void DialogNotification::resetTicks() { Prefs::setString(PrefKeys::dialogNoti, "0"); }

std::int64_t DialogNotification::getTicks() {
    const std::string stored = Prefs::getString(PrefKeys::dialogNoti, "0");
    // A damaged value counts as day 0, so at worst a message is shown once more, and the next
    // saveTicks() replaces the value.
    auto ticks = DailyBonusDate::parse(stored);
    if (!ticks) {
        Logs::device("notification: the stored day '" + stored + "' is damaged; reading it as no day");
        return 0;
    }
    return *ticks;
}

void DialogNotification::dontShowMore(const std::string& messageId, const std::string& package) {
    // The key is made of prefix, package and message id in this order; isDontShowMore() must build
    // it the same way, or refused messages come back.
    Prefs::setInt(std::string(PrefKeys::noMore) + package + messageId, 1);
}

bool DialogNotification::isDontShowMore(const std::string& messageId, const std::string& package) {
    return Prefs::getInt(std::string(PrefKeys::noMore) + package + messageId, 0) == 1;
}

// The stored value is inverted: 1 means the app has been opened before. A missing entry reads as
// 0, so a new installation counts as the first opening without any set-up.
void DialogNotification::saveFirstOpenApp(bool b) { Prefs::setInt(PrefKeys::firstTimeOpenApp, b ? 0 : 1); }
bool DialogNotification::isFirstOpenApp() { return Prefs::getInt(PrefKeys::firstTimeOpenApp, 0) == 0; }

// --- pictures ----------------------------------------------------------------------------

std::uint32_t DialogNotification::ReadInt(const std::vector<std::uint8_t>& data, size_t offset) {
    // Bytes are taken most significant first, as PNG stores them: 00 00 02 80 gives 2 * 256 + 128
    // = 640. Too few bytes give 0, which GetImageSize() rejects as a width or height.
    if (offset + 4 > data.size()) return 0;
    return (std::uint32_t(data[offset]) << 24) | (std::uint32_t(data[offset + 1]) << 16) |
           (std::uint32_t(data[offset + 2]) << 8) | std::uint32_t(data[offset + 3]);
}

std::optional<DialogNotification::ImageSize> DialogNotification::GetImageSize(const std::vector<std::uint8_t>& data) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const std::uint8_t end[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    // 8 bytes of signature, 25 of the header chunk (length 4, type 4, data 13, checksum 4) and 12
    // of the closing chunk: 45 at least. The fixed positions read below depend on this check.
    if (data.size() < 8 + 25 + 12) return std::nullopt;
    for (int i = 0; i < 8; ++i) {
        if (data[i] != signature[i]) return std::nullopt;
    }
    if (ReadInt(data, 8) != 13 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') {
        return std::nullopt;
    }
    // A cut-off download lacks the closing chunk.
    for (int i = 0; i < 12; ++i) {
        if (data[data.size() - 12 + i] != end[i]) return std::nullopt;
    }
    // The width follows the signature (8), the chunk's length (4) and its type (4), so it starts
    // at 16, and the height at 20.
    ImageSize size{ReadInt(data, 16), ReadInt(data, 20)};
    if (size.width == 0 || size.height == 0 || size.width > kLargestPictureSide || size.height > kLargestPictureSide) {
        return std::nullopt;
    }
    return size;
}

std::string DialogNotification::Texture2DToBase64(const std::vector<std::uint8_t>& png) {
    // The bytes are checked but not changed. An empty result means they are no acceptable PNG,
    // which pictureArrived() relies on.
    if (!GetImageSize(png)) return {};
    return Base64::encode(png);
}

std::string DialogNotification::Base64ToSprite(const std::string& base64) {
    // An empty slot is normal for a message without a picture and is not logged; only content that
    // fails to decode or to pass the PNG check is.
    if (TextUtil::trim(base64).empty()) return {};
    auto bytes = Base64::decode(base64);
    if (!bytes || !GetImageSize(*bytes)) {
        log("ERROR al carregar la imatge: the picture slot holds no PNG");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string name = "notification_";
    // The name comes from the picture's bytes, so the same picture gets the same name each time.
    // Digits are written lowest first: a fingerprint ending in 2f starts the name with
    // "notification_f2".
    for (std::uint64_t h = fingerprint(*bytes), i = 0; i < 16; ++i, h >>= 4) name += hex[h & 15];
    context().addMemoryPicture(name, *bytes);
    return name;
}

// --- addresses ---------------------------------------------------------------------------

std::string DialogNotification::requestAddress() const {
    // The version is sent without its dots: "1.4.2" becomes "142".
    std::string version;
    for (char c : context().app().version) {
        if (c != '.') version += c;
    }
    const std::string language = Util::MyEscapeURL(Idioma::getIdioma());
    std::string url = pathNotification;
    // An endpoint that already has a query is continued with "&", otherwise "?" begins one.
    url += url.find('?') == std::string::npos ? "?" : "&";
    url += "package=" + Util::MyEscapeURL(context().app().identifier);
    url += "&platform=" + (debug ? std::string("NO") : Util::MyEscapeURL(context().app().platform));
    url += "&language=" + language;
    // Empty as long as no message has been stored.
    url += "&lastDialogId=" + Util::MyEscapeURL(getIdNotificationSaved());
    url += "&version=" + Util::MyEscapeURL(version);
    url += "&lang=" + language;
    return url;
}

std::string DialogNotification::pictureAddress(const std::string& pictureId) {
    const std::string id = Util::MyEscapeURL(TextUtil::trim(pictureId));
    // A "{id}" in the setting marks where the id goes; without it the id is appended as a query.
    // The id is escaped before either use.
    if (URL_IMAGE.find("{id}") != std::string::npos) return TextUtil::replaceAll(URL_IMAGE, "{id}", id);
    return URL_IMAGE + (URL_IMAGE.find('?') == std::string::npos ? "?" : "&") + "export=view&id=" + id;
}

// --- when the main screen is made --------------------------------------------------------

void DialogNotification::awake() {
    // Today and the saved day are both values of today(), so the division gives whole days: 0 for
    // a message already shown today. It is read before showStep(), which saves today as the new
    // day.
    const std::int64_t days = (today() - getTicks()) / DailyBonusDate::kTicksPerDay;
    // The flag is static and outlives the main screen, so each new one has to clear it.
    shaMostrat = false;
    if (isFirstOpenApp()) {
        // The first opening shows no message, but the request below still runs, so a later awake
        // can have one ready.
        saveFirstOpenApp(false);
        log("Dialog No Created isFirstOpenApp");
    } else if (days < 1) {
        log("Dialog No Created travelTime.Days >= 1 False");
    } else {
        showStep();
    }
    startRequest();
}

void DialogNotification::showStep() {
    if (shaMostrat) {
        log("Dialog No Created s'ha mostrat el dialog rate us: True");
        return;
    }
    const std::vector<std::string> record = getSplitInformation();
    // Short records stop here, which makes the direct access to record[1] below valid.
    if (record.size() < NotificationRecord::kItems) return;
    const int type = typeOf(record[1]);
    const std::string id = item(record, 0), package = item(record, 2);
    if (type > 0 && !isDontShowMore(id, package) && !Util::isAppIsntalled(package)) create(record);
}

void DialogNotification::create(const std::vector<std::string>& record) {
    const std::string id = item(record, 0), package = item(record, 2), message = item(record, 3);
    const int type = typeOf(record[1]);
    log("Dialog mètode create(): \ntype: " + std::to_string(type) + "\nmessage: " + message + "\npackage: " + package +
        "\nmessage_id:" + id);
    std::string title, text = message, link;
    if (type == PUBLICITY_MESSAGE_FIX) {
        title = Idioma::getText("new_free_game");
        // A message "Chess" puts that name in place of "#appname" in the translated sentence.
        text = TextUtil::replaceAll(Idioma::getText("msg_publicitat"), "#appname", message);
    } else if (type == PUBLICITY_MESSAGE_LINK) {
        // A title, ": " and the address it leads to; without the address there is nothing to show.
        const auto colon = message.find(": ");
        // The first ": " splits, so "New levels: X" gives the title "New levels" and the link X,
        // and a title cannot contain ": " itself. Leaving here comes before shaMostrat and
        // saveTicks(), so the day is not used up.
        if (colon == std::string::npos) return;
        title = message.substr(0, colon);
        link = TextUtil::trim(message.substr(colon + 2));
        text = link;
    }
    GameObject* body = gameObject().find("Body");
    if (!body) return;
    // From here the dialog counts as shown. The button handlers and pictureArrived() read the
    // members set below when they run, not the record.
    shaMostrat = true;
    id_ = id;
    package_ = package;
    link_ = link;
    type_ = type;

    GameObject* picture = gameObject().find(std::string("Body/") + kPicture);
    GameObject* titleRow = gameObject().find(std::string("Body/") + kTitleRow);
    // Both are hidden first because showPicture() switches them on. The title row's final state
    // depends on whether the picture is active by then, so it is set after the picture step.
    if (picture) picture->setActive(false);
    if (titleRow) titleRow->setActive(false);
    if (isPictureType(type)) {
        // Without a stored picture the message opens at once, and pictureArrived() adds the
        // picture when the download ends.
        if (!showPicture(item(record, 5))) startPicture(record);
    }
    if (titleRow) titleRow->setActive(!title.empty() || (picture && picture->activeSelf()));
    if (GameObject* t = gameObject().find(std::string("Body/") + kTitle)) {
        if (auto* label = t->getComponent<Text>()) label->setText(title);
        t->setActive(!title.empty());
    }
    if (GameObject* m = gameObject().find(std::string("Body/") + kMessage)) {
        if (auto* label = m->getComponent<Text>()) label->setText(text);
    }

    // An empty label hides its button. A critical update offers only the download, with no
    // "later". Types without a case of their own, even an unlisted 8, get OK and close.
    switch (type) {
        case CRITICAL_UPDATE: mainLabel_ = BOTO_DESCARGAR, laterLabel_ = "", noLabel_ = ""; break;
        case PUBLICITY:
        case PUBLICITY_MESSAGE_FIX: mainLabel_ = BOTO_DESCARGAR, laterLabel_ = BOTO_DESPRES, noLabel_ = BOTO_NO_GRACIES; break;
        case INTERNAL_MESSAGE: mainLabel_ = BOTO_OK, laterLabel_ = "", noLabel_ = ""; break;
        default: mainLabel_ = BOTO_OK, laterLabel_ = BOTO_CANCELAR, noLabel_ = ""; break;
    }
    const std::pair<const char*, const std::string&> buttons[] = {
        {kButton2, mainLabel_}, {kButton1, laterLabel_}, {kButton0, noLabel_}};
    for (const auto& [path, label] : buttons) {
        GameObject* o = gameObject().find(std::string("Body/") + path);
        if (!o) continue;
        o->setActive(!label.empty());
        if (!label.empty()) setLabel(*o, label);
    }
    // Handlers are added and not removed, so this relies on create() running once for the object,
    // as awake() does it.
    auto bind = [this](const char* path, std::function<void()> action) {
        GameObject* o = gameObject().find(std::string("Body/") + path);
        auto* button = o ? o->getComponent<Button>() : nullptr;
        if (button) button->onClick().addListener(std::move(action));
    };
    bind(kButton2, [this] {
        // The label decides the action, so the labels above have to be set to match. Taking up an
        // advertised app also marks its message as not to be shown again; a critical update is not
        // marked and can return on another day.
        if (mainLabel_ == BOTO_DESCARGAR) {
            if (type_ == PUBLICITY || type_ == PUBLICITY_MESSAGE_FIX) dontShowMore(id_, package_);
            Util::goToRateApp(package_);
        }
        if (type_ == PUBLICITY_MESSAGE_LINK) Util::goToURL(link_);
        close();
    });
    // Nothing is marked here, so the same message may come back on another day.
    bind(kButton1, [this] {
        close();
        saveTicks();
    });
    bind(kButton0, [this] {
        if (noLabel_ == BOTO_NO_GRACIES) dontShowMore(id_, package_);
        close();
    });
    // Measured last, once texts, picture and visible buttons are settled, since the card's height
    // is summed from them.
    fitCard();
    body->setActive(true);
    // Once a day at most, however the player leaves it (a button, Escape).
    saveTicks();
}

bool DialogNotification::showPicture(const std::string& base64) {
    GameObject* picture = gameObject().find(std::string("Body/") + kPicture);
    const std::string sprite = Base64ToSprite(base64);
    // False only if the slot gives no picture. A design without a picture object or image still
    // returns true, so create() does not start a download it could not show.
    if (sprite.empty()) return false;
    if (!picture) return true;
    auto* image = picture->getComponent<Image>();
    if (!image) return true;
    image->setSprite(sprite);
    // Within the box of the design, in the picture's own shape.
    auto* element = picture->getComponent<LayoutElement>();
    // The design's box is remembered on first use, because the sizes below overwrite it; a second
    // picture would otherwise be fitted into the first one's shape.
    if (pictureBox_.x <= 0) {
        pictureBox_ = element ? Vec2{element->preferredWidth, element->preferredHeight} : picture->rect().sizeDelta;
    }
    auto bytes = Base64::decode(base64);
    if (auto size = bytes ? GetImageSize(*bytes) : std::nullopt; size && pictureBox_.x > 0 && pictureBox_.y > 0) {
        // The smaller ratio keeps the whole picture inside the box: 400 by 400 in a box of 200 by
        // 100 gives min(0.5, 0.25) = 0.25, so 100 by 100. Smaller pictures are enlarged in the
        // same way.
        const float scale = std::min(pictureBox_.x / size->width, pictureBox_.y / size->height);
        const Vec2 shown{size->width * scale, size->height * scale};
        picture->rect().sizeDelta = shown;
        if (element) {
            element->preferredWidth = shown.x;
            element->preferredHeight = shown.y;
        }
    }
    picture->setActive(true);
    if (GameObject* titleRow = gameObject().find(std::string("Body/") + kTitleRow)) titleRow->setActive(true);
    return true;
}

// The card grows with what it shows (a short notice leaves no empty half card), up to the
// design's height, where the message text shrinks to fit instead.
void DialogNotification::fitCard() {
    GameObject* card = gameObject().find("Body/ImageBackground");
    GameObject* column = gameObject().find("Body/ImageBackground/PanelVertical");
    GameObject* buttons = gameObject().find("Body/ImageBackground/Buttons2");
    GameObject* message = gameObject().find(std::string("Body/") + kMessage);
    auto* text = message ? message->getComponent<Text>() : nullptr;
    auto* textSize = message ? message->getComponent<LayoutElement>() : nullptr;
    if (!card || !column || !buttons || !text || !textSize) return;
    // Later calls start from the design's heights and not from the already fitted ones, so the
    // card can grow again when a picture arrives.
    if (designedCardHeight_ <= 0) {
        designedCardHeight_ = card->rect().sizeDelta.y;
        designedTextHeight_ = textSize->preferredHeight;
    }
    auto heightOf = [](GameObject& o) {
        auto* e = o.getComponent<LayoutElement>();
        // A negative preferred height counts as not set, and the object's own size is used.
        return e && e->preferredHeight >= 0 ? e->preferredHeight : o.rect().sizeDelta.y;
    };
    // Lines of the message at its full size, each paragraph wrapped on its own.
    const float width = std::max(1.0f, textSize->preferredWidth > 0 ? textSize->preferredWidth : message->rect().sizeDelta.x);
    float lines = 0;
    for (const std::string& paragraph : TextUtil::split(text->text(), '\n')) {
        // The extra tenth leaves room for lines that break early at a word: a paragraph 560 wide
        // in a width of 300 gives 616 / 300, so 3 lines instead of 2. An empty paragraph still
        // takes one line.
        lines += std::max(1.0f, std::ceil(text->widthOf(paragraph) * 1.1f / width));
    }
    const float lineHeight = context().textMeasurer().lineHeight(static_cast<float>(text->fontSize()));
    // Three lines of 40 need 120 plus 12 of reserve, 132, unless the design's text height is
    // lower.
    textSize->preferredHeight = std::min(designedTextHeight_, lines * lineHeight + lineHeight * 0.3f);

    float columnHeight = textSize->preferredHeight;
    auto* columnLayout = column->getComponent<LinearLayout>();
    GameObject* titleRow = gameObject().find(std::string("Body/") + kTitleRow);
    if (titleRow && titleRow->activeSelf()) {
        auto* rowLayout = titleRow->getComponent<LinearLayout>();
        int shown = 0;
        for (const auto& child : titleRow->children()) {
            if (!child->activeSelf()) continue;
            // Spacing is added only from the second visible child on, as it lies between children;
            // the buttons are counted in the same way.
            columnHeight += heightOf(*child) + (shown++ > 0 && rowLayout ? rowLayout->spacing : 0);
        }
        if (columnLayout) columnHeight += columnLayout->spacing;
    }
    float buttonsHeight = 0;
    int shownButtons = 0;
    auto* buttonsLayout = buttons->getComponent<LinearLayout>();
    for (const auto& child : buttons->children()) {
        if (!child->activeSelf()) continue;
        buttonsHeight += heightOf(*child) + (shownButtons++ > 0 && buttonsLayout ? buttonsLayout->spacing : 0);
    }
    // The column hangs below the card's top edge, so its negative y is the top margin, which is
    // used again as the gap above the buttons. With y -30, column 200, buttons 80 and bottom 20
    // the card needs 30 + 200 + 30 + 80 + 20 = 360.
    const float top = -column->rect().anchoredPosition.y;
    const float bottom = buttons->rect().anchoredPosition.y;
    const float wanted = top + columnHeight + top + buttonsHeight + bottom;
    card->rect().sizeDelta.y = std::min(designedCardHeight_, wanted);
}

bool DialogNotification::isShown() const {
    GameObject* body = gameObject().find("Body");
    return body && body->activeSelf();
}

void DialogNotification::close() {
    // Hiding is all that happens here; refusals and days are stored by the handlers and create().
    if (GameObject* body = gameObject().find("Body")) body->setActive(false);
}

// --- the server --------------------------------------------------------------------------

void DialogNotification::startRequest() {
    if (pathNotification.empty()) {
        Logs::device("server messages are off: the build names no notification endpoint");
        return;
    }
    const std::string url = requestAddress();
    log("Consulta: " + url);
    auto request = context().web().get(url, requestLimits);
    // Both steps hold their own copy of the request handle, because the local one is gone when
    // they run.
    startSequence("request").waitUntil([request] { return request->done(); }).then([this, request] {
        answered(*request);
    });
}

void DialogNotification::answered(const WebRequest& request) {
    // A failed request was logged by the web client; the stored record stays as it was.
    if (!request.ok()) return;
    log("Rebut: " + request.body());
    std::string why;
    auto fresh = NotificationRecord::parseAnswer(request.body(), &why);
    // An answer that cannot be read leaves the stored record as it was.
    if (!fresh) {
        Logs::device("notification answer of " + request.url() + " ignored: " + why);
        return;
    }
    if (fresh->size() <= 4) return;  // no message at the moment
    const std::vector<std::string> stored = getSplitInformation();
    if (stored.size() > 4 && (item(stored, 2) != item(*fresh, 2) || item(stored, 0) != item(*fresh, 0))) {
        // A different message is due at the next main screen, whatever the day.
        resetTicks();
    }
    // The same message with the same picture keeps the picture already fetched.
    if (sameMessage(stored, *fresh) && stored.size() >= NotificationRecord::kItems &&
        !Base64ToSprite(stored[5]).empty()) {
        (*fresh)[5] = stored[5];
    }
    // Saved before the picture is asked for: pictureArrived() compares with the stored record and
    // drops a picture whose message is not there.
    saveInformation(*fresh);
    log("saveInformation: " + NotificationRecord::toStored(*fresh));
    // Fetched now so that the picture is already stored when the message is shown on a later
    // awake.
    if (isPictureType(typeOf((*fresh)[1])) && item(*fresh, 5).empty() && !item(*fresh, 4).empty()) startPicture(*fresh);
}

void DialogNotification::startPicture(const std::vector<std::string>& record) {
    if (URL_IMAGE.empty() || item(record, 4).empty()) return;
    const std::string url = pictureAddress(item(record, 4));
    log("Consulta imatge: " + url);
    auto request = context().web().get(url, pictureLimits);
    // The record is copied into the step, so the arriving picture can be matched with the message
    // it was requested for.
    startSequence("picture").waitUntil([request] { return request->done(); }).then([this, request, record] {
        pictureArrived(*request, record);
    });
}

void DialogNotification::pictureArrived(const WebRequest& request, const std::vector<std::string>& record) {
    if (!request.ok()) return;
    const std::vector<std::uint8_t> bytes(request.body().begin(), request.body().end());
    const std::string base64 = Texture2DToBase64(bytes);
    if (base64.empty()) {
        Logs::device("notification picture of " + request.url() + " ignored: it is not a PNG picture");
        return;
    }
    // Only into the message it belongs to: a newer message may have come in meanwhile.
    std::vector<std::string> stored = getSplitInformation();
    if (!sameMessage(stored, record) || stored.size() < NotificationRecord::kItems) return;
    stored[5] = base64;
    saveInformation(stored);
    // The stored message may differ from the one on screen, so id and package are checked again.
    // The card is refitted because the picture makes the title row taller.
    if (isShown() && id_ == item(record, 0) && package_ == item(record, 2) && showPicture(base64)) fitCard();
    log("Rebut imatge: " + std::to_string(bytes.size()) + " bytes");
}

}  // namespace letrario
