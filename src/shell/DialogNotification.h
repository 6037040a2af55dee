// The maker's message on the main screen: asks the server for it, keeps it, shows it at most once a day.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/WebClient.h"

namespace letrario {

class WebRequest;

class DialogNotification : public Component {
public:
    static constexpr int CRITICAL_UPDATE = 1;
    static constexpr int UPDATE = 2;
    static constexpr int PUBLICITY = 3;
    static constexpr int INTERNAL_MESSAGE = 4;
    static constexpr int MESSAGE = 5;
    static constexpr int PUBLICITY_MESSAGE_FIX = 6;
    static constexpr int PUBLICITY_MESSAGE_LINK = 7;

    static constexpr const char* BOTO_OK = "OK";
    static constexpr const char* BOTO_DESCARGAR = "download";
    static constexpr const char* BOTO_CANCELAR = "close";
    static constexpr const char* BOTO_DESPRES = "later";
    static constexpr const char* BOTO_NO_GRACIES = "no_thanks";

    static constexpr const char* kButton0 = "ImageBackground/Buttons2/Button0";
    static constexpr const char* kButton1 = "ImageBackground/Buttons2/Button1";
    static constexpr const char* kButton2 = "ImageBackground/Buttons2/Button2";
    static constexpr const char* kTitleRow = "ImageBackground/PanelVertical/PanelSubtitle";
    static constexpr const char* kPicture = "ImageBackground/PanelVertical/PanelSubtitle/ImageTitleMessage";
    static constexpr const char* kTitle = "ImageBackground/PanelVertical/PanelSubtitle/TextTitleMessage";
    static constexpr const char* kMessage = "ImageBackground/PanelVertical/TextMessage";

    // The server's addresses (the build's settings; tests point them at their own server).
    // An empty notification endpoint asks nothing.
    static std::string pathNotification;
    static std::string URL_IMAGE;
    // What the message and its picture may cost.
    static WebLimits requestLimits;
    static WebLimits pictureLimits;
    // Set while one of the start-up dialogs is shown on the current main screen.
    static inline bool shaMostrat = false;
    // The calendar moment now (the system clock; tests set their own).
    static inline std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    bool debug = false;
    void declare(Fields& f) override;

    // The request for the current message, with the stored message's id.
    std::string requestAddress() const;
    // Where the picture of that id is.
    static std::string pictureAddress(const std::string& pictureId);

    // The stored record and its parts.
    static std::vector<std::string> JSonToArray(const std::string& text);
    static std::vector<std::string> getSplitInformation();
    static void saveInformation(const std::vector<std::string>& info);
    static std::string getIdNotificationSaved();
    static std::string getPackageNameNotificationSaved();
    static void saveTicks();
    static void resetTicks();
    static std::int64_t getTicks();
    static void dontShowMore(const std::string& messageId, const std::string& package);
    static bool isDontShowMore(const std::string& messageId, const std::string& package);
    static void saveFirstOpenApp(bool b);
    static bool isFirstOpenApp();

    // PNG pictures: the size from the header, all 32 bits of it; nothing when the bytes are no
    // whole PNG (signature, header, end) or the picture is larger than 4096 pixels a side.
    struct ImageSize {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };
    static std::optional<ImageSize> GetImageSize(const std::vector<std::uint8_t>& imageData);
    static std::uint32_t ReadInt(const std::vector<std::uint8_t>& imageData, size_t offset);
    // The picture slot as a picture to draw (its name), "" when it holds none.
    std::string Base64ToSprite(const std::string& base64);
    static std::string Texture2DToBase64(const std::vector<std::uint8_t>& png);

    // True while the dialog is on screen.
    bool isShown() const;

protected:
    void awake() override;

private:
    void showStep();
    void create(const std::vector<std::string>& record);
    void close();
    // Puts the picture of a picture slot in the title row; false when the slot holds none.
    bool showPicture(const std::string& base64);
    void fitCard();
    void startRequest();
    void answered(const WebRequest& request);
    void startPicture(const std::vector<std::string>& record);
    void pictureArrived(const WebRequest& request, const std::vector<std::string>& record);
    void log(const std::string& message) const;

    // What the shown dialog is about.
    std::string id_, package_, link_;
    int type_ = 0;
    std::string mainLabel_, laterLabel_, noLabel_;
    Vec2 pictureBox_;
    float designedCardHeight_ = 0, designedTextHeight_ = 0;
};

}  // namespace letrario
