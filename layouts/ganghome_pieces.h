// The hand-written containers of the guild home map UI_gang_home_cell: its 25 houses and the
// discovery marker, timer and gravity points inside each. Game thread only.
//
// The guild home screen finds house N by its name "mc_home<N>" and reads every house through
// the getters of UI_gang_home_cell_mc_home1, its discovery marker through
// UI_gang_home_cell_mc_discovery_25 and the marker's timer through
// UI_gang_home_cell_mc_discoverytimer_25 (house 1's classes). So house 1's classes hold the
// members and getters, and every other house's classes are templates over the first set F of
// their house, deriving from house 1's and knowing only their keys. The named classes are
// aliases of the templates for their F; a house class adds only its image's getter, which is
// named after the house.
//
// The houses are built from house 25 (F = 3) down to house 1 (F = 291), F = 3 + 12 * (25 - N);
// within a house the sets are: F the house image, F+1 the timer image, F+2 the timer label,
// F+3 the timer, F+4 the colour image of the marker's gravity point, F+5 that gravity point,
// F+6 the discovery marker, F+7 the house button, F+8 the owner label, F+9 the colour image of
// the house's own gravity point, F+10 that gravity point, F+11 the house.
#pragma once

#include <string>

#include "layouts/layoutbuild.h"

namespace layouts::ganghome {
// The first set of house 1.
constexpr int kHouse1 = 291;
}  // namespace layouts::ganghome

// A gravity point: one colour image. House 1's own gravity point is the class of every
// gravity point of the houses.
class UI_gang_home_cell_mc_gravityPoint_50 : public nak2000::NAK_UIObject {
public:
    ~UI_gang_home_cell_mc_gravityPoint_50() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, layouts::ganghome::kHouse1 + 9); }
    nak2000::NAK_ColorImage* getMc_gravityPoint_defaultName_0() const {
        return mc_gravityPoint_defaultName_0_;
    }

protected:
    void build(nak2000::NAK_UIAssets* assets, int imageSet);

private:
    nak2000::NAK_ColorImage* mc_gravityPoint_defaultName_0_ = nullptr;
};

// House 1's discovery timer: the timer image and the countdown label of every timer.
class UI_gang_home_cell_mc_discoverytimer_25 : public nak2000::NAK_UIObject {
public:
    ~UI_gang_home_cell_mc_discoverytimer_25() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, layouts::ganghome::kHouse1); }
    nak2000::NAK_Image* getMc_discoverytimer_defaultName_0() const {
        return mc_discoverytimer_defaultName_0_;
    }
    nak2000::NAK_Label* getTxt_timer() const { return txt_timer_; }

protected:
    void build(nak2000::NAK_UIAssets* assets, int houseSet);

private:
    nak2000::NAK_Image* mc_discoverytimer_defaultName_0_ = nullptr;
    nak2000::NAK_Label* txt_timer_ = nullptr;
};

namespace layouts::ganghome {

// The gravity point whose colour image has the set K.
template <int K>
class GravityPoint : public UI_gang_home_cell_mc_gravityPoint_50 {
public:
    ~GravityPoint() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, K); }
};

template <int F>
class DiscoveryTimer : public UI_gang_home_cell_mc_discoverytimer_25 {
public:
    ~DiscoveryTimer() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, F); }
};

}  // namespace layouts::ganghome

using UI_gang_home_cell_mc_gravityPoint_49 =
    layouts::ganghome::GravityPoint<layouts::ganghome::kHouse1 + 4>;

// House 1's discovery marker: members and getters of every marker.
class UI_gang_home_cell_mc_discovery_25 : public nak2000::NAK_UIObject {
public:
    ~UI_gang_home_cell_mc_discovery_25() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<UI_gang_home_cell_mc_discoverytimer_25, UI_gang_home_cell_mc_gravityPoint_49>(
            assets, layouts::ganghome::kHouse1);
    }
    UI_gang_home_cell_mc_discoverytimer_25* getMc_discoverytimer() const {
        return mc_discoverytimer_;
    }
    UI_gang_home_cell_mc_gravityPoint_50* getMc_gravityPoint() const { return mc_gravityPoint_; }

protected:
    template <class Timer, class Gravity>
    void build(nak2000::NAK_UIAssets* assets, int houseSet) {
        using layouts::key;
        layouts::beginContainer(this, assets);
        mc_discoverytimer_ = layouts::addContainer<Timer>(this, key(houseSet + 3).c_str());
        mc_gravityPoint_ = layouts::addContainer<Gravity>(this, key(houseSet + 5).c_str());
    }

private:
    UI_gang_home_cell_mc_discoverytimer_25* mc_discoverytimer_ = nullptr;
    UI_gang_home_cell_mc_gravityPoint_50* mc_gravityPoint_ = nullptr;
};

// House 1: members and getters of every house.
class UI_gang_home_cell_mc_home1 : public nak2000::NAK_UIObject {
public:
    ~UI_gang_home_cell_mc_home1() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<UI_gang_home_cell_mc_discovery_25, UI_gang_home_cell_mc_gravityPoint_50>(
            assets, layouts::ganghome::kHouse1);
    }
    nak2000::NAK_Image* getMc_home1_defaultName_0() const { return houseImage_; }
    UI_gang_home_cell_mc_discovery_25* getMc_discovery() const { return mc_discovery_; }
    nak2000::NAK_Button* getBtn_home() const { return btn_home_; }
    nak2000::NAK_Label* getTxt_owner() const { return txt_owner_; }
    UI_gang_home_cell_mc_gravityPoint_50* getMc_gravityPoint() const { return mc_gravityPoint_; }

protected:
    template <class Discovery, class Gravity>
    void build(nak2000::NAK_UIAssets* assets, int houseSet) {
        using layouts::key;
        layouts::beginContainer(this, assets);
        houseImage_ = layouts::addWidget(this, createImage(key(houseSet)));
        mc_discovery_ = layouts::addContainer<Discovery>(this, key(houseSet + 6).c_str());
        btn_home_ = layouts::addWidget(this, createButton(key(houseSet + 7)));
        txt_owner_ = layouts::addWidget(this, createUILabel(key(houseSet + 8)));
        mc_gravityPoint_ = layouts::addContainer<Gravity>(this, key(houseSet + 10).c_str());
    }
    // The house's image, whose getter each house class names after its house.
    nak2000::NAK_Image* houseImage() const { return houseImage_; }

private:
    nak2000::NAK_Image* houseImage_ = nullptr;
    UI_gang_home_cell_mc_discovery_25* mc_discovery_ = nullptr;
    nak2000::NAK_Button* btn_home_ = nullptr;
    nak2000::NAK_Label* txt_owner_ = nullptr;
    UI_gang_home_cell_mc_gravityPoint_50* mc_gravityPoint_ = nullptr;
};

namespace layouts::ganghome {

template <int F>
class Discovery : public UI_gang_home_cell_mc_discovery_25 {
public:
    ~Discovery() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<DiscoveryTimer<F>, GravityPoint<F + 4>>(assets, F);
    }
};

template <int F>
class House : public UI_gang_home_cell_mc_home1 {
public:
    ~House() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) {
        build<Discovery<F>, GravityPoint<F + 9>>(assets, F);
    }
};

}  // namespace layouts::ganghome

// The later classes, by the first set of the house that holds them, in build order (house 25
// down to house 2).
using UI_gang_home_cell_mc_discoverytimer = layouts::ganghome::DiscoveryTimer<3>;
using UI_gang_home_cell_mc_gravityPoint = layouts::ganghome::GravityPoint<7>;
using UI_gang_home_cell_mc_discovery = layouts::ganghome::Discovery<3>;
using UI_gang_home_cell_mc_gravityPoint_2 = layouts::ganghome::GravityPoint<12>;
class UI_gang_home_cell_mc_home25 : public layouts::ganghome::House<3> {
public:
    ~UI_gang_home_cell_mc_home25() override = default;
    nak2000::NAK_Image* getMc_home25_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_2 = layouts::ganghome::DiscoveryTimer<15>;
using UI_gang_home_cell_mc_gravityPoint_3 = layouts::ganghome::GravityPoint<19>;
using UI_gang_home_cell_mc_discovery_2 = layouts::ganghome::Discovery<15>;
using UI_gang_home_cell_mc_gravityPoint_4 = layouts::ganghome::GravityPoint<24>;
class UI_gang_home_cell_mc_home24 : public layouts::ganghome::House<15> {
public:
    ~UI_gang_home_cell_mc_home24() override = default;
    nak2000::NAK_Image* getMc_home24_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_3 = layouts::ganghome::DiscoveryTimer<27>;
using UI_gang_home_cell_mc_gravityPoint_5 = layouts::ganghome::GravityPoint<31>;
using UI_gang_home_cell_mc_discovery_3 = layouts::ganghome::Discovery<27>;
using UI_gang_home_cell_mc_gravityPoint_6 = layouts::ganghome::GravityPoint<36>;
class UI_gang_home_cell_mc_home23 : public layouts::ganghome::House<27> {
public:
    ~UI_gang_home_cell_mc_home23() override = default;
    nak2000::NAK_Image* getMc_home23_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_4 = layouts::ganghome::DiscoveryTimer<39>;
using UI_gang_home_cell_mc_gravityPoint_7 = layouts::ganghome::GravityPoint<43>;
using UI_gang_home_cell_mc_discovery_4 = layouts::ganghome::Discovery<39>;
using UI_gang_home_cell_mc_gravityPoint_8 = layouts::ganghome::GravityPoint<48>;
class UI_gang_home_cell_mc_home22 : public layouts::ganghome::House<39> {
public:
    ~UI_gang_home_cell_mc_home22() override = default;
    nak2000::NAK_Image* getMc_home22_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_5 = layouts::ganghome::DiscoveryTimer<51>;
using UI_gang_home_cell_mc_gravityPoint_9 = layouts::ganghome::GravityPoint<55>;
using UI_gang_home_cell_mc_discovery_5 = layouts::ganghome::Discovery<51>;
using UI_gang_home_cell_mc_gravityPoint_10 = layouts::ganghome::GravityPoint<60>;
class UI_gang_home_cell_mc_home21 : public layouts::ganghome::House<51> {
public:
    ~UI_gang_home_cell_mc_home21() override = default;
    nak2000::NAK_Image* getMc_home21_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_6 = layouts::ganghome::DiscoveryTimer<63>;
using UI_gang_home_cell_mc_gravityPoint_11 = layouts::ganghome::GravityPoint<67>;
using UI_gang_home_cell_mc_discovery_6 = layouts::ganghome::Discovery<63>;
using UI_gang_home_cell_mc_gravityPoint_12 = layouts::ganghome::GravityPoint<72>;
class UI_gang_home_cell_mc_home20 : public layouts::ganghome::House<63> {
public:
    ~UI_gang_home_cell_mc_home20() override = default;
    nak2000::NAK_Image* getMc_home20_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_7 = layouts::ganghome::DiscoveryTimer<75>;
using UI_gang_home_cell_mc_gravityPoint_13 = layouts::ganghome::GravityPoint<79>;
using UI_gang_home_cell_mc_discovery_7 = layouts::ganghome::Discovery<75>;
using UI_gang_home_cell_mc_gravityPoint_14 = layouts::ganghome::GravityPoint<84>;
class UI_gang_home_cell_mc_home19 : public layouts::ganghome::House<75> {
public:
    ~UI_gang_home_cell_mc_home19() override = default;
    nak2000::NAK_Image* getMc_home19_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_8 = layouts::ganghome::DiscoveryTimer<87>;
using UI_gang_home_cell_mc_gravityPoint_15 = layouts::ganghome::GravityPoint<91>;
using UI_gang_home_cell_mc_discovery_8 = layouts::ganghome::Discovery<87>;
using UI_gang_home_cell_mc_gravityPoint_16 = layouts::ganghome::GravityPoint<96>;
class UI_gang_home_cell_mc_home18 : public layouts::ganghome::House<87> {
public:
    ~UI_gang_home_cell_mc_home18() override = default;
    nak2000::NAK_Image* getMc_home18_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_9 = layouts::ganghome::DiscoveryTimer<99>;
using UI_gang_home_cell_mc_gravityPoint_17 = layouts::ganghome::GravityPoint<103>;
using UI_gang_home_cell_mc_discovery_9 = layouts::ganghome::Discovery<99>;
using UI_gang_home_cell_mc_gravityPoint_18 = layouts::ganghome::GravityPoint<108>;
class UI_gang_home_cell_mc_home17 : public layouts::ganghome::House<99> {
public:
    ~UI_gang_home_cell_mc_home17() override = default;
    nak2000::NAK_Image* getMc_home17_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_10 = layouts::ganghome::DiscoveryTimer<111>;
using UI_gang_home_cell_mc_gravityPoint_19 = layouts::ganghome::GravityPoint<115>;
using UI_gang_home_cell_mc_discovery_10 = layouts::ganghome::Discovery<111>;
using UI_gang_home_cell_mc_gravityPoint_20 = layouts::ganghome::GravityPoint<120>;
class UI_gang_home_cell_mc_home16 : public layouts::ganghome::House<111> {
public:
    ~UI_gang_home_cell_mc_home16() override = default;
    nak2000::NAK_Image* getMc_home16_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_11 = layouts::ganghome::DiscoveryTimer<123>;
using UI_gang_home_cell_mc_gravityPoint_21 = layouts::ganghome::GravityPoint<127>;
using UI_gang_home_cell_mc_discovery_11 = layouts::ganghome::Discovery<123>;
using UI_gang_home_cell_mc_gravityPoint_22 = layouts::ganghome::GravityPoint<132>;
class UI_gang_home_cell_mc_home15 : public layouts::ganghome::House<123> {
public:
    ~UI_gang_home_cell_mc_home15() override = default;
    nak2000::NAK_Image* getMc_home15_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_12 = layouts::ganghome::DiscoveryTimer<135>;
using UI_gang_home_cell_mc_gravityPoint_23 = layouts::ganghome::GravityPoint<139>;
using UI_gang_home_cell_mc_discovery_12 = layouts::ganghome::Discovery<135>;
using UI_gang_home_cell_mc_gravityPoint_24 = layouts::ganghome::GravityPoint<144>;
class UI_gang_home_cell_mc_home14 : public layouts::ganghome::House<135> {
public:
    ~UI_gang_home_cell_mc_home14() override = default;
    nak2000::NAK_Image* getMc_home14_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_13 = layouts::ganghome::DiscoveryTimer<147>;
using UI_gang_home_cell_mc_gravityPoint_25 = layouts::ganghome::GravityPoint<151>;
using UI_gang_home_cell_mc_discovery_13 = layouts::ganghome::Discovery<147>;
using UI_gang_home_cell_mc_gravityPoint_26 = layouts::ganghome::GravityPoint<156>;
class UI_gang_home_cell_mc_home13 : public layouts::ganghome::House<147> {
public:
    ~UI_gang_home_cell_mc_home13() override = default;
    nak2000::NAK_Image* getMc_home13_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_14 = layouts::ganghome::DiscoveryTimer<159>;
using UI_gang_home_cell_mc_gravityPoint_27 = layouts::ganghome::GravityPoint<163>;
using UI_gang_home_cell_mc_discovery_14 = layouts::ganghome::Discovery<159>;
using UI_gang_home_cell_mc_gravityPoint_28 = layouts::ganghome::GravityPoint<168>;
class UI_gang_home_cell_mc_home12 : public layouts::ganghome::House<159> {
public:
    ~UI_gang_home_cell_mc_home12() override = default;
    nak2000::NAK_Image* getMc_home12_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_15 = layouts::ganghome::DiscoveryTimer<171>;
using UI_gang_home_cell_mc_gravityPoint_29 = layouts::ganghome::GravityPoint<175>;
using UI_gang_home_cell_mc_discovery_15 = layouts::ganghome::Discovery<171>;
using UI_gang_home_cell_mc_gravityPoint_30 = layouts::ganghome::GravityPoint<180>;
class UI_gang_home_cell_mc_home11 : public layouts::ganghome::House<171> {
public:
    ~UI_gang_home_cell_mc_home11() override = default;
    nak2000::NAK_Image* getMc_home11_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_16 = layouts::ganghome::DiscoveryTimer<183>;
using UI_gang_home_cell_mc_gravityPoint_31 = layouts::ganghome::GravityPoint<187>;
using UI_gang_home_cell_mc_discovery_16 = layouts::ganghome::Discovery<183>;
using UI_gang_home_cell_mc_gravityPoint_32 = layouts::ganghome::GravityPoint<192>;
class UI_gang_home_cell_mc_home10 : public layouts::ganghome::House<183> {
public:
    ~UI_gang_home_cell_mc_home10() override = default;
    nak2000::NAK_Image* getMc_home10_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_17 = layouts::ganghome::DiscoveryTimer<195>;
using UI_gang_home_cell_mc_gravityPoint_33 = layouts::ganghome::GravityPoint<199>;
using UI_gang_home_cell_mc_discovery_17 = layouts::ganghome::Discovery<195>;
using UI_gang_home_cell_mc_gravityPoint_34 = layouts::ganghome::GravityPoint<204>;
class UI_gang_home_cell_mc_home9 : public layouts::ganghome::House<195> {
public:
    ~UI_gang_home_cell_mc_home9() override = default;
    nak2000::NAK_Image* getMc_home9_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_18 = layouts::ganghome::DiscoveryTimer<207>;
using UI_gang_home_cell_mc_gravityPoint_35 = layouts::ganghome::GravityPoint<211>;
using UI_gang_home_cell_mc_discovery_18 = layouts::ganghome::Discovery<207>;
using UI_gang_home_cell_mc_gravityPoint_36 = layouts::ganghome::GravityPoint<216>;
class UI_gang_home_cell_mc_home8 : public layouts::ganghome::House<207> {
public:
    ~UI_gang_home_cell_mc_home8() override = default;
    nak2000::NAK_Image* getMc_home8_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_19 = layouts::ganghome::DiscoveryTimer<219>;
using UI_gang_home_cell_mc_gravityPoint_37 = layouts::ganghome::GravityPoint<223>;
using UI_gang_home_cell_mc_discovery_19 = layouts::ganghome::Discovery<219>;
using UI_gang_home_cell_mc_gravityPoint_38 = layouts::ganghome::GravityPoint<228>;
class UI_gang_home_cell_mc_home7 : public layouts::ganghome::House<219> {
public:
    ~UI_gang_home_cell_mc_home7() override = default;
    nak2000::NAK_Image* getMc_home7_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_20 = layouts::ganghome::DiscoveryTimer<231>;
using UI_gang_home_cell_mc_gravityPoint_39 = layouts::ganghome::GravityPoint<235>;
using UI_gang_home_cell_mc_discovery_20 = layouts::ganghome::Discovery<231>;
using UI_gang_home_cell_mc_gravityPoint_40 = layouts::ganghome::GravityPoint<240>;
class UI_gang_home_cell_mc_home6 : public layouts::ganghome::House<231> {
public:
    ~UI_gang_home_cell_mc_home6() override = default;
    nak2000::NAK_Image* getMc_home6_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_21 = layouts::ganghome::DiscoveryTimer<243>;
using UI_gang_home_cell_mc_gravityPoint_41 = layouts::ganghome::GravityPoint<247>;
using UI_gang_home_cell_mc_discovery_21 = layouts::ganghome::Discovery<243>;
using UI_gang_home_cell_mc_gravityPoint_42 = layouts::ganghome::GravityPoint<252>;
class UI_gang_home_cell_mc_home5 : public layouts::ganghome::House<243> {
public:
    ~UI_gang_home_cell_mc_home5() override = default;
    nak2000::NAK_Image* getMc_home5_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_22 = layouts::ganghome::DiscoveryTimer<255>;
using UI_gang_home_cell_mc_gravityPoint_43 = layouts::ganghome::GravityPoint<259>;
using UI_gang_home_cell_mc_discovery_22 = layouts::ganghome::Discovery<255>;
using UI_gang_home_cell_mc_gravityPoint_44 = layouts::ganghome::GravityPoint<264>;
class UI_gang_home_cell_mc_home4 : public layouts::ganghome::House<255> {
public:
    ~UI_gang_home_cell_mc_home4() override = default;
    nak2000::NAK_Image* getMc_home4_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_23 = layouts::ganghome::DiscoveryTimer<267>;
using UI_gang_home_cell_mc_gravityPoint_45 = layouts::ganghome::GravityPoint<271>;
using UI_gang_home_cell_mc_discovery_23 = layouts::ganghome::Discovery<267>;
using UI_gang_home_cell_mc_gravityPoint_46 = layouts::ganghome::GravityPoint<276>;
class UI_gang_home_cell_mc_home3 : public layouts::ganghome::House<267> {
public:
    ~UI_gang_home_cell_mc_home3() override = default;
    nak2000::NAK_Image* getMc_home3_defaultName_0() const { return houseImage(); }
};
using UI_gang_home_cell_mc_discoverytimer_24 = layouts::ganghome::DiscoveryTimer<279>;
using UI_gang_home_cell_mc_gravityPoint_47 = layouts::ganghome::GravityPoint<283>;
using UI_gang_home_cell_mc_discovery_24 = layouts::ganghome::Discovery<279>;
using UI_gang_home_cell_mc_gravityPoint_48 = layouts::ganghome::GravityPoint<288>;
class UI_gang_home_cell_mc_home2 : public layouts::ganghome::House<279> {
public:
    ~UI_gang_home_cell_mc_home2() override = default;
    nak2000::NAK_Image* getMc_home2_defaultName_0() const { return houseImage(); }
};
