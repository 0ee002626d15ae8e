// The hand-written containers of the tower state bonus screen UI_towerstatebonus: its three
// state containers and the bottom picture inside each. Game thread only.
//
// The screen reads every state container through the getters of UI_towerstatebonus_mc_state0,
// so the three state classes share one shape: UI_towerstatebonus_mc_state1 and _state2 derive
// from _state0, which holds the members and getters, and only know their own keys. The three
// bottom classes are made the same way over UI_towerstatebonus_mc_bottom.
#pragma once

#include <string>

#include "layouts/layoutbuild.h"

// A state's bottom picture: one image, on the set just below the bottom's own.
class UI_towerstatebonus_mc_bottom : public nak2000::NAK_UIObject {
public:
    ~UI_towerstatebonus_mc_bottom() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 5); }
    nak2000::NAK_Image* getMc_bottom_defaultName_0() const { return mc_bottom_defaultName_0_; }

protected:
    void build(nak2000::NAK_UIAssets* assets, int imageSet);

private:
    nak2000::NAK_Image* mc_bottom_defaultName_0_ = nullptr;
};

class UI_towerstatebonus_mc_bottom_2 : public UI_towerstatebonus_mc_bottom {
public:
    ~UI_towerstatebonus_mc_bottom_2() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 13); }
};

class UI_towerstatebonus_mc_bottom_3 : public UI_towerstatebonus_mc_bottom {
public:
    ~UI_towerstatebonus_mc_bottom_3() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 21); }
};

// One bonus state. With K the state's own set, its six elements take K-6 (the bottom, whose
// image has K-7) to K-1, in build order.
class UI_towerstatebonus_mc_state0 : public nak2000::NAK_UIObject {
public:
    ~UI_towerstatebonus_mc_state0() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<UI_towerstatebonus_mc_bottom>(assets, 12);
    }
    UI_towerstatebonus_mc_bottom* getMc_bottom() const { return mc_bottom_; }
    nak2000::NAK_UILoader* getLoader_img() const { return loader_img_; }
    nak2000::NAK_Button* getBtn_state() const { return btn_state_; }
    nak2000::NAK_Label* getTxt_statename() const { return txt_statename_; }
    nak2000::NAK_ImageLabel* getTxt_statenum() const { return txt_statenum_; }
    nak2000::NAK_ImageLabel* getTxt_state0() const { return txt_state0_; }

protected:
    template <class Bottom>
    void build(nak2000::NAK_UIAssets* assets, int ownSet) {
        layouts::beginContainer(this, assets);
        mc_bottom_ = layouts::addContainer<Bottom>(this, layouts::key(ownSet - 6).c_str());
        loader_img_ = layouts::addWidget(this, createUILoader(layouts::key(ownSet - 5)));
        btn_state_ = layouts::addWidget(this, createButton(layouts::key(ownSet - 4)));
        txt_statename_ = layouts::addWidget(this, createUILabel(layouts::key(ownSet - 3)));
        txt_statenum_ = layouts::addWidget(this, createImageLabel(layouts::key(ownSet - 2)));
        txt_state0_ = layouts::addWidget(this, createImageLabel(layouts::key(ownSet - 1)));
    }

private:
    UI_towerstatebonus_mc_bottom* mc_bottom_ = nullptr;
    nak2000::NAK_UILoader* loader_img_ = nullptr;
    nak2000::NAK_Button* btn_state_ = nullptr;
    nak2000::NAK_Label* txt_statename_ = nullptr;
    nak2000::NAK_ImageLabel* txt_statenum_ = nullptr;
    nak2000::NAK_ImageLabel* txt_state0_ = nullptr;
};

class UI_towerstatebonus_mc_state1 : public UI_towerstatebonus_mc_state0 {
public:
    ~UI_towerstatebonus_mc_state1() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<UI_towerstatebonus_mc_bottom_2>(assets, 20);
    }
};

class UI_towerstatebonus_mc_state2 : public UI_towerstatebonus_mc_state0 {
public:
    ~UI_towerstatebonus_mc_state2() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<UI_towerstatebonus_mc_bottom_3>(assets, 28);
    }
};
