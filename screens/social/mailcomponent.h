// The mail screen "ui_mail": the player's mail in three boxes (3 battle reports, 1 system
// mail, 2 private messages), each newest first, with each box's count of new mails. Showing
// it (and touching the battle tab) marks every battle report read with one open request; a
// touched mail goes to the action popup "ui_mail_secondcommond" once its attachments fit the
// bags. The mail-operation reply redraws it and, after a deletion, keeps the list where the
// reader left it. Kept while hidden; every showing starts on the battle box. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "manager/social/mailmanager.h"
#include "screens/common/tablelistcomponent.h"

class UI_mail;
class UI_mail_cell;

class MailComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_mail";
    static constexpr const char* kActions = "ui_mail_secondcommond";
    static constexpr int kActionsZOrder = 29;
    static constexpr float kRowWidth = 622;
    static constexpr float kRowHeight = 160;
    static constexpr float kRowX = 30;
    // The mail operations of 10065.
    static constexpr uint16_t kOpTake = 2;
    static constexpr uint16_t kOpDelete = 3;
    static constexpr uint16_t kOpOpen = 4;
    static constexpr uint16_t kOpRevenge = 5;
    // Age texts: under an hour, "hours" after the hours, "days" after the days.
    static constexpr int kUnderAnHour = 286;
    static constexpr int kHours = 283;
    static constexpr int kDays = 505;
    // The grey a read message's picture is drawn with.
    static constexpr int kReadShader = 4;

    MailComponent() : TableListComponent(kOtherRowTag) {}
    ~MailComponent() override;
    const char* getClassName() const override { return "MailComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    // The table-level end of a touch: remembers the list's offset.
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The mail-operation reply, after update: a deletion moves the list by one row from where
    // the last touch left it, so the rows below the deleted one come up under the finger.
    void update_scrollview_offset(int operation);

    // Asks the gateway to open the mail of the current box (key 0: every battle report).
    void open_mail(uint32_t key);
    // Whether the mail's attachments fit the bags (each refusal shows the bag's toast).
    static bool checkCanGetMailItem(const mail_item& mail);
    // The age of a mail created at `created` as the list shows it at `now`.
    static std::string ageText(uint32_t created, uint32_t now);

    void setCellInfo(UI_mail_cell* cell, unsigned int idx);
    void updateBattleMail(UI_mail_cell* cell, const mail_item& mail);
    void updateSystemOrUserMail(UI_mail_cell* cell, const mail_item& mail);
    void updateSelectState();
    void updateMailNumInfo();

    uint16_t getCurrentBox() const { return box_; }
    const std::vector<mail_item>& getMails() const { return mails_; }
    UI_mail* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }
    const engine::Point& getSavedOffset() const { return savedOffset_; }

    // The shown mail screen, or null.
    static MailComponent* find();

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    void showBox(uint16_t box);
    void onTouchMail(nak2000::NAK_UISprite* widget);

    UI_mail* layout_ = nullptr;                // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    uint16_t box_ = MailManager::BattleBox;
    std::vector<mail_item> mails_;  // the current box, newest first
    engine::Point savedOffset_;
};
