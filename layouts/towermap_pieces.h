// The hand-written containers of the new tower map UI_towermap: its fifteen stages and fifteen
// bonuses and the point containers inside each. Game thread only.
//
// The section screen finds stage i and bonus i by name and reads every one of them through
// the getters of UI_towermap_mc_stage0 and UI_towermap_mc_bonus0, and every stage point through
// UI_towermap_mc_stagepoint. So the first class of each kind holds the members and getters,
// and every later class of that kind is a template over the own set K of the stage or bonus
// that holds it, deriving from the first class and knowing only its keys. The named classes
// (UI_towermap_mc_stage3, UI_towermap_mc_gravityPoint_5, ...) are aliases of the template for
// their K.
//
// A stage with the own set K builds its stage point (K-3, its image K-4) and its gravity point
// (K-1, its colour image K-2); a bonus its second bonus point (K-5, image K-6), its bonus
// point (K-3, image K-4) and its gravity point (K-1, colour image K-2).
#pragma once

#include <string>

#include "layouts/layoutbuild.h"

namespace layouts::towermap {}  // namespace layouts::towermap

// The point containers of the first stage (own set 6) and the first bonus (13).
class UI_towermap_mc_stagepoint : public nak2000::NAK_UIObject {
public:
    ~UI_towermap_mc_stagepoint() override;
    // addContainer calls createUI on the concrete class it was given, so the class chosen as
    // template argument decides the number. Here 6 leads to the image in uiConfig_2.
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 6); }
    // Null before the build, and also after it when the factory gave no image, since addWidget
    // passes null through.
    nak2000::NAK_Image* getMc_stagepoint_defaultName_0() const {
        return mc_stagepoint_defaultName_0_;
    }

protected:
    // Takes the set of the holding stage, not the point's own set. It is meant for one call per
    // object: a second would start the container again and add another image, with the member
    // pointing at the newer one.
    void build(nak2000::NAK_UIAssets* assets, int holderSet);

private:
    // A plain pointer to a child of this container. The defaulted destructor does not release it,
    // so it must not be used once the child is gone.
    nak2000::NAK_Image* mc_stagepoint_defaultName_0_ = nullptr;
};

class UI_towermap_mc_bonuspoint2 : public nak2000::NAK_UIObject {
public:
    ~UI_towermap_mc_bonuspoint2() override;
    // With 13 the image comes from uiConfig_7, the lowest of the sets that the first bonus uses.
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 13); }
    nak2000::NAK_Image* getMc_bonuspoint2_defaultName_0() const {
        return mc_bonuspoint2_defaultName_0_;
    }

protected:
    // The image lies 6 below the holder's set here, against 4 in the other two image points,
    // because a bonus keeps the sets of this point ahead of those of its other points.
    void build(nak2000::NAK_UIAssets* assets, int holderSet);

private:
    nak2000::NAK_Image* mc_bonuspoint2_defaultName_0_ = nullptr;
};

class UI_towermap_mc_bonuspoint : public nak2000::NAK_UIObject {
public:
    ~UI_towermap_mc_bonuspoint() override;
    // The same 13 as in UI_towermap_mc_bonuspoint2, but the distance of 4 leads to uiConfig_9, so
    // the two points of one bonus do not share an image set.
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 13); }
    nak2000::NAK_Image* getMc_bonuspoint_defaultName_0() const {
        return mc_bonuspoint_defaultName_0_;
    }

protected:
    void build(nak2000::NAK_UIAssets* assets, int holderSet);

private:
    nak2000::NAK_Image* mc_bonuspoint_defaultName_0_ = nullptr;
};

class UI_towermap_mc_gravityPoint : public nak2000::NAK_UIObject {
public:
    ~UI_towermap_mc_gravityPoint() override;
    // The 6 ties this plain class to the first stage. A bonus cannot use it for its own colour and
    // takes GravityPoint with its own set instead.
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 6); }
    // The type is NAK_ColorImage, not NAK_Image as in the other points, because build uses
    // createColorImage.
    nak2000::NAK_ColorImage* getMc_gravityPoint_defaultName_0() const {
        return mc_gravityPoint_defaultName_0_;
    }

protected:
    // holderSet may be the set of a stage or of a bonus, as both keep the colour image 2 below
    // their own set.
    void build(nak2000::NAK_UIAssets* assets, int holderSet);

private:
    nak2000::NAK_ColorImage* mc_gravityPoint_defaultName_0_ = nullptr;
};

namespace layouts::towermap {

// K is the set of the holding stage: StagePoint<18> takes its image from uiConfig_14, and
// Stage<18> places it by uiConfig_15. The class adds no members, so code that holds a
// UI_towermap_mc_stagepoint pointer reads it like the first one.
template <int K>
class StagePoint : public UI_towermap_mc_stagepoint {
public:
    ~StagePoint() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, K); }
};

// BonusPoint2<25> takes its image from uiConfig_19 and is placed by uiConfig_20. K must be the set
// of a bonus; with a stage's K the distance of 6 would reach into the sets of the element before
// it.
template <int K>
class BonusPoint2 : public UI_towermap_mc_bonuspoint2 {
public:
    ~BonusPoint2() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, K); }
};

// BonusPoint<25> takes its image from uiConfig_21 and is placed by uiConfig_22, directly after the
// two sets of BonusPoint2<25>.
template <int K>
class BonusPoint : public UI_towermap_mc_bonuspoint {
public:
    ~BonusPoint() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, K); }
};

// The one point template that serves both kinds of holder: GravityPoint<18> in a stage reads its
// colour from uiConfig_16, GravityPoint<25> in a bonus from uiConfig_23.
template <int K>
class GravityPoint : public UI_towermap_mc_gravityPoint {
public:
    ~GravityPoint() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, K); }
};

}  // namespace layouts::towermap

// The first stage: members and getters of every stage.
class UI_towermap_mc_stage0 : public nak2000::NAK_UIObject {
public:
    ~UI_towermap_mc_stage0() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        // The first stage uses the plain point classes, whose createUI passes the same 6, so
        // points and stage agree. Together they look up uiConfig_2 to uiConfig_5; the stage's own
        // set 6 is not read in this class.
        build<UI_towermap_mc_stagepoint, UI_towermap_mc_gravityPoint>(assets, 6);
    }
    // The static type is the first class even when the object is a StagePoint<K>, which is what
    // lets a caller read all stages alike. Null until build has run.
    UI_towermap_mc_stagepoint* getMc_stagepoint() const { return mc_stagepoint_; }
    UI_towermap_mc_gravityPoint* getMc_gravityPoint() const { return mc_gravityPoint_; }

protected:
    // Point and Gravity must derive from the two member classes, or the assignments below do not
    // compile. Their K has to equal ownSet: nothing checks this, and a mismatch would place a
    // point by one stage's set and fill it from another's.
    template <class Point, class Gravity>
    void build(nak2000::NAK_UIAssets* assets, int ownSet) {
        using layouts::key;
        // Has to come first: addContainer hands this container's getUIAssets() to each child, and
        // beginContainer is what sets those assets.
        layouts::beginContainer(this, assets);
        // addContainer creates the point, runs its createUI, places it by this key and adds it.
        // The temporary string from key() lives until the whole call has returned, so c_str()
        // stays valid throughout. With ownSet 18 the key is uiConfig_15.
        mc_stagepoint_ = layouts::addContainer<Point>(this, key(ownSet - 3).c_str());
        // Added second, so the gravity point follows the stage point in the order of children.
        // With ownSet 18 the key is uiConfig_17.
        mc_gravityPoint_ = layouts::addContainer<Gravity>(this, key(ownSet - 1).c_str());
    }

private:
    // Both members are set by build without a null case, since addContainer answers the object it
    // has just created. They point at children and are not released here.
    UI_towermap_mc_stagepoint* mc_stagepoint_ = nullptr;
    UI_towermap_mc_gravityPoint* mc_gravityPoint_ = nullptr;
};

// The first bonus: members and getters of every bonus.
class UI_towermap_mc_bonus0 : public nak2000::NAK_UIObject {
public:
    ~UI_towermap_mc_bonus0() override;
    void createUI(nak2000::NAK_UIAssets* assets) {
        // The gravity point is named with its 13 because the plain UI_towermap_mc_gravityPoint
        // builds with 6 and would show the first stage's colour from uiConfig_4 instead of
        // uiConfig_11. The two bonus points can be the plain classes, as their createUI already
        // passes 13.
        build<UI_towermap_mc_bonuspoint2, UI_towermap_mc_bonuspoint,
              layouts::towermap::GravityPoint<13>>(assets, 13);
    }
    // As with the stages, the getters answer the first class of each kind, whatever K the object
    // was built with, and null before the build.
    UI_towermap_mc_bonuspoint2* getMc_bonuspoint2() const { return mc_bonuspoint2_; }
    UI_towermap_mc_bonuspoint* getMc_bonuspoint() const { return mc_bonuspoint_; }
    UI_towermap_mc_gravityPoint* getMc_gravityPoint() const { return mc_gravityPoint_; }

protected:
    // Three point types, in the order in which they are built. As for a stage, each one's K must
    // match ownSet, which the compiler does not check.
    template <class Point2, class Point, class Gravity>
    void build(nak2000::NAK_UIAssets* assets, int ownSet) {
        using layouts::key;
        // Sets the assets that the three children are built from, so no addContainer call may move
        // above it.
        layouts::beginContainer(this, assets);
        // With ownSet 25 the three points are placed by uiConfig_20, uiConfig_22 and uiConfig_24.
        // The sets between and below them, 19, 21 and 23, hold their pictures and are read by the
        // points themselves.
        mc_bonuspoint2_ = layouts::addContainer<Point2>(this, key(ownSet - 5).c_str());
        mc_bonuspoint_ = layouts::addContainer<Point>(this, key(ownSet - 3).c_str());
        mc_gravityPoint_ = layouts::addContainer<Gravity>(this, key(ownSet - 1).c_str());
    }

private:
    UI_towermap_mc_bonuspoint2* mc_bonuspoint2_ = nullptr;
    UI_towermap_mc_bonuspoint* mc_bonuspoint_ = nullptr;
    UI_towermap_mc_gravityPoint* mc_gravityPoint_ = nullptr;
};

namespace layouts::towermap {

// A stage takes up five sets in a row that end with its own: Stage<18> covers 14 to 18, right
// after the first bonus, which ends at 13. The K of a stage is therefore the last set of the
// element before it plus 5.
template <int K>
class Stage : public UI_towermap_mc_stage0 {
public:
    ~Stage() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) {
        // The same K goes to both points and to build, which keeps the keys of pictures and places
        // within one stage.
        build<StagePoint<K>, GravityPoint<K>>(assets, K);
    }
};

// A bonus takes up seven sets that end with its own: Bonus<25> covers 19 to 25, following
// Stage<18>. Its K is the last set of the element before it plus 7, also where two bonuses follow
// each other, as with 150 and 157.
template <int K>
class Bonus : public UI_towermap_mc_bonus0 {
public:
    ~Bonus() override = default;
    void createUI(nak2000::NAK_UIAssets* assets) {
        // Passing K four times keeps the bonus and its points on one block of sets; a single
        // differing number would compile and mix two bonuses.
        build<BonusPoint2<K>, BonusPoint<K>, GravityPoint<K>>(assets, K);
    }
};

}  // namespace layouts::towermap

// The later classes, by the own set of the stage or bonus that holds them (build order:
// stage and bonus 0, 1, 3, 2, 4 to 10, stage 11, stage 12, bonus 11, bonus 12, 13, 14).
using UI_towermap_mc_gravityPoint_2 = layouts::towermap::GravityPoint<13>;
using UI_towermap_mc_stage1 = layouts::towermap::Stage<18>;
using UI_towermap_mc_stagepoint_2 = layouts::towermap::StagePoint<18>;
using UI_towermap_mc_gravityPoint_3 = layouts::towermap::GravityPoint<18>;
using UI_towermap_mc_bonus1 = layouts::towermap::Bonus<25>;
using UI_towermap_mc_bonuspoint2_2 = layouts::towermap::BonusPoint2<25>;
using UI_towermap_mc_bonuspoint_2 = layouts::towermap::BonusPoint<25>;
using UI_towermap_mc_gravityPoint_4 = layouts::towermap::GravityPoint<25>;
using UI_towermap_mc_stage3 = layouts::towermap::Stage<30>;
using UI_towermap_mc_stagepoint_3 = layouts::towermap::StagePoint<30>;
using UI_towermap_mc_gravityPoint_5 = layouts::towermap::GravityPoint<30>;
using UI_towermap_mc_bonus3 = layouts::towermap::Bonus<37>;
using UI_towermap_mc_bonuspoint2_3 = layouts::towermap::BonusPoint2<37>;
using UI_towermap_mc_bonuspoint_3 = layouts::towermap::BonusPoint<37>;
using UI_towermap_mc_gravityPoint_6 = layouts::towermap::GravityPoint<37>;
using UI_towermap_mc_stage2 = layouts::towermap::Stage<42>;
using UI_towermap_mc_stagepoint_4 = layouts::towermap::StagePoint<42>;
using UI_towermap_mc_gravityPoint_7 = layouts::towermap::GravityPoint<42>;
using UI_towermap_mc_bonus2 = layouts::towermap::Bonus<49>;
using UI_towermap_mc_bonuspoint2_4 = layouts::towermap::BonusPoint2<49>;
using UI_towermap_mc_bonuspoint_4 = layouts::towermap::BonusPoint<49>;
using UI_towermap_mc_gravityPoint_8 = layouts::towermap::GravityPoint<49>;
using UI_towermap_mc_stage4 = layouts::towermap::Stage<54>;
using UI_towermap_mc_stagepoint_5 = layouts::towermap::StagePoint<54>;
using UI_towermap_mc_gravityPoint_9 = layouts::towermap::GravityPoint<54>;
using UI_towermap_mc_bonus4 = layouts::towermap::Bonus<61>;
using UI_towermap_mc_bonuspoint2_5 = layouts::towermap::BonusPoint2<61>;
using UI_towermap_mc_bonuspoint_5 = layouts::towermap::BonusPoint<61>;
using UI_towermap_mc_gravityPoint_10 = layouts::towermap::GravityPoint<61>;
using UI_towermap_mc_stage5 = layouts::towermap::Stage<66>;
using UI_towermap_mc_stagepoint_6 = layouts::towermap::StagePoint<66>;
using UI_towermap_mc_gravityPoint_11 = layouts::towermap::GravityPoint<66>;
using UI_towermap_mc_bonus5 = layouts::towermap::Bonus<73>;
using UI_towermap_mc_bonuspoint2_6 = layouts::towermap::BonusPoint2<73>;
using UI_towermap_mc_bonuspoint_6 = layouts::towermap::BonusPoint<73>;
using UI_towermap_mc_gravityPoint_12 = layouts::towermap::GravityPoint<73>;
using UI_towermap_mc_stage6 = layouts::towermap::Stage<78>;
using UI_towermap_mc_stagepoint_7 = layouts::towermap::StagePoint<78>;
using UI_towermap_mc_gravityPoint_13 = layouts::towermap::GravityPoint<78>;
using UI_towermap_mc_bonus6 = layouts::towermap::Bonus<85>;
using UI_towermap_mc_bonuspoint2_7 = layouts::towermap::BonusPoint2<85>;
using UI_towermap_mc_bonuspoint_7 = layouts::towermap::BonusPoint<85>;
using UI_towermap_mc_gravityPoint_14 = layouts::towermap::GravityPoint<85>;
using UI_towermap_mc_stage7 = layouts::towermap::Stage<90>;
using UI_towermap_mc_stagepoint_8 = layouts::towermap::StagePoint<90>;
using UI_towermap_mc_gravityPoint_15 = layouts::towermap::GravityPoint<90>;
using UI_towermap_mc_bonus7 = layouts::towermap::Bonus<97>;
using UI_towermap_mc_bonuspoint2_8 = layouts::towermap::BonusPoint2<97>;
using UI_towermap_mc_bonuspoint_8 = layouts::towermap::BonusPoint<97>;
using UI_towermap_mc_gravityPoint_16 = layouts::towermap::GravityPoint<97>;
using UI_towermap_mc_stage8 = layouts::towermap::Stage<102>;
using UI_towermap_mc_stagepoint_9 = layouts::towermap::StagePoint<102>;
using UI_towermap_mc_gravityPoint_17 = layouts::towermap::GravityPoint<102>;
using UI_towermap_mc_bonus8 = layouts::towermap::Bonus<109>;
using UI_towermap_mc_bonuspoint2_9 = layouts::towermap::BonusPoint2<109>;
using UI_towermap_mc_bonuspoint_9 = layouts::towermap::BonusPoint<109>;
using UI_towermap_mc_gravityPoint_18 = layouts::towermap::GravityPoint<109>;
using UI_towermap_mc_stage9 = layouts::towermap::Stage<114>;
using UI_towermap_mc_stagepoint_10 = layouts::towermap::StagePoint<114>;
using UI_towermap_mc_gravityPoint_19 = layouts::towermap::GravityPoint<114>;
using UI_towermap_mc_bonus9 = layouts::towermap::Bonus<121>;
using UI_towermap_mc_bonuspoint2_10 = layouts::towermap::BonusPoint2<121>;
using UI_towermap_mc_bonuspoint_10 = layouts::towermap::BonusPoint<121>;
using UI_towermap_mc_gravityPoint_20 = layouts::towermap::GravityPoint<121>;
using UI_towermap_mc_stage10 = layouts::towermap::Stage<126>;
using UI_towermap_mc_stagepoint_11 = layouts::towermap::StagePoint<126>;
using UI_towermap_mc_gravityPoint_21 = layouts::towermap::GravityPoint<126>;
using UI_towermap_mc_bonus10 = layouts::towermap::Bonus<133>;
using UI_towermap_mc_bonuspoint2_11 = layouts::towermap::BonusPoint2<133>;
using UI_towermap_mc_bonuspoint_11 = layouts::towermap::BonusPoint<133>;
using UI_towermap_mc_gravityPoint_22 = layouts::towermap::GravityPoint<133>;
using UI_towermap_mc_stage11 = layouts::towermap::Stage<138>;
using UI_towermap_mc_stagepoint_12 = layouts::towermap::StagePoint<138>;
using UI_towermap_mc_gravityPoint_23 = layouts::towermap::GravityPoint<138>;
using UI_towermap_mc_stage12 = layouts::towermap::Stage<143>;
using UI_towermap_mc_stagepoint_13 = layouts::towermap::StagePoint<143>;
using UI_towermap_mc_gravityPoint_24 = layouts::towermap::GravityPoint<143>;
using UI_towermap_mc_bonus11 = layouts::towermap::Bonus<150>;
using UI_towermap_mc_bonuspoint2_12 = layouts::towermap::BonusPoint2<150>;
using UI_towermap_mc_bonuspoint_12 = layouts::towermap::BonusPoint<150>;
using UI_towermap_mc_gravityPoint_25 = layouts::towermap::GravityPoint<150>;
using UI_towermap_mc_bonus12 = layouts::towermap::Bonus<157>;
using UI_towermap_mc_bonuspoint2_13 = layouts::towermap::BonusPoint2<157>;
using UI_towermap_mc_bonuspoint_13 = layouts::towermap::BonusPoint<157>;
using UI_towermap_mc_gravityPoint_26 = layouts::towermap::GravityPoint<157>;
using UI_towermap_mc_stage13 = layouts::towermap::Stage<162>;
using UI_towermap_mc_stagepoint_14 = layouts::towermap::StagePoint<162>;
using UI_towermap_mc_gravityPoint_27 = layouts::towermap::GravityPoint<162>;
using UI_towermap_mc_bonus13 = layouts::towermap::Bonus<169>;
using UI_towermap_mc_bonuspoint2_14 = layouts::towermap::BonusPoint2<169>;
using UI_towermap_mc_bonuspoint_14 = layouts::towermap::BonusPoint<169>;
using UI_towermap_mc_gravityPoint_28 = layouts::towermap::GravityPoint<169>;
using UI_towermap_mc_stage14 = layouts::towermap::Stage<174>;
using UI_towermap_mc_stagepoint_15 = layouts::towermap::StagePoint<174>;
using UI_towermap_mc_gravityPoint_29 = layouts::towermap::GravityPoint<174>;
using UI_towermap_mc_bonus14 = layouts::towermap::Bonus<181>;
using UI_towermap_mc_bonuspoint2_15 = layouts::towermap::BonusPoint2<181>;
using UI_towermap_mc_bonuspoint_15 = layouts::towermap::BonusPoint<181>;
using UI_towermap_mc_gravityPoint_30 = layouts::towermap::GravityPoint<181>;
