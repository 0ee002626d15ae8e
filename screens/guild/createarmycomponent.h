// The guild creation dialog "ui_gang_create": a guild name typed into the input box, its
// length counted in GBK bytes (an ASCII character 1, a Chinese character 2; at most 12, none
// is refused, as is a name GBK cannot write), then the money check: with more than 999999
// the creation request goes out with the name as typed and the dialog hides, else the
// lack-of-money prompt asks for 1000000. Hiding removes the dialog. Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "ui/uicompoment.h"

class UI_gang_create;

class CreateArmyComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_gang_create";
    static constexpr size_t kMaxNameBytes = 12;
    static constexpr int kInitialText = 288;
    static constexpr int kNameTooLong = 33;
    static constexpr int kNameEmpty = 34;
    static constexpr int kNeedMoney = 2;
    static constexpr unsigned kCreationMoney = 1000000;
    // The converter's buffer: the GBK text is cut to one byte less.
    static constexpr size_t kConvertBuffer = 102400;

    CreateArmyComponent() = default;
    ~CreateArmyComponent() override;
    const char* getClassName() const override { return "CreateArmyComponent"; }

    void onCreationComplete() override;
    void onHide() override;
    // The input box starts with reminder 288.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void setUIData();
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The checks and the request for the typed name.
    void onClickCreate();

    // The text converted between the two character sets by iconv, cut to `bufferSize` − 1
    // bytes; empty when the converter cannot be opened or the conversion fails (a character
    // the target set lacks, a broken source).
    static std::string stringConv(const std::string& text, const char* from, const char* to,
                                  size_t bufferSize = kConvertBuffer);
    // The name's length in GBK bytes (up to the first zero byte); 0 when it cannot be written
    // in GBK.
    static size_t gbkLength(const std::string& utf8);

    UI_gang_create* getLayout() const { return layout_; }

private:
    UI_gang_create* layout_ = nullptr;  // child of the screen
};
