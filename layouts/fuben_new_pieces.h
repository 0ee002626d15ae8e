// The hand-written star groups of a dungeon chapter place UI_fuben_new_cell: three groups
// (mc_stargroup_0 to _2 in mc_starbar), each an empty-star picture mc_nostar and a star
// picture mc_star of one image. Game thread only.
//
// The chapter screen reads whichever group it holds through the getters of
// UI_fuben_new_cell_mc_stargroup_0, so the classes of groups 1 and 2 (and of the pictures
// inside them) derive from those of group 0, which hold the members and getters; a derived
// class only knows its group's sets. Group g has its own set 58 + 5g; its empty-star picture
// takes the set 3 below it (its image 4 below), its star picture 1 below (its image 2 below).
#pragma once

#include <string>

#include "layouts/layoutbuild.h"

namespace layouts::fubennew {

// The group's own set.
constexpr int groupKey(int group) {
    return 58 + 5 * group;
}

template <int Group>
class NoStar;
template <int Group>
class Star;
template <int Group>
class StarGroup;

// The empty-star picture: one image.
template <>
class NoStar<0> : public nak2000::NAK_UIObject {
public:
    ~NoStar() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 0); }
    nak2000::NAK_Image* getMc_nostar_defaultName_0() const { return mc_nostar_defaultName_0_; }

protected:
    void build(nak2000::NAK_UIAssets* assets, int group);

private:
    nak2000::NAK_Image* mc_nostar_defaultName_0_ = nullptr;
};

// The star picture: one image.
template <>
class Star<0> : public nak2000::NAK_UIObject {
public:
    ~Star() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, 0); }
    nak2000::NAK_Image* getMc_star_defaultName_0() const { return mc_star_defaultName_0_; }

protected:
    void build(nak2000::NAK_UIAssets* assets, int group);

private:
    nak2000::NAK_Image* mc_star_defaultName_0_ = nullptr;
};

// A star group: the empty-star picture, then the star picture.
template <>
class StarGroup<0> : public nak2000::NAK_UIObject {
public:
    ~StarGroup() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build<0>(assets); }
    NoStar<0>* getMc_nostar() const { return mc_nostar_; }
    Star<0>* getMc_star() const { return mc_star_; }

protected:
    template <int Group>
    void build(nak2000::NAK_UIAssets* assets) {
        layouts::beginContainer(this, assets);
        mc_nostar_ = layouts::addContainer<NoStar<Group>>(this, key(groupKey(Group) - 3).c_str());
        mc_star_ = layouts::addContainer<Star<Group>>(this, key(groupKey(Group) - 1).c_str());
    }

private:
    NoStar<0>* mc_nostar_ = nullptr;
    Star<0>* mc_star_ = nullptr;
};

// Groups 1 and 2: the members of group 0's classes, built from their own sets.
template <int Group>
class NoStar : public NoStar<0> {
public:
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, Group); }
};

template <int Group>
class Star : public Star<0> {
public:
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, Group); }
};

template <int Group>
class StarGroup : public StarGroup<0> {
public:
    void createUI(nak2000::NAK_UIAssets* assets) { build<Group>(assets); }
};

}  // namespace layouts::fubennew

using UI_fuben_new_cell_mc_stargroup_0 = layouts::fubennew::StarGroup<0>;
using UI_fuben_new_cell_mc_stargroup_1 = layouts::fubennew::StarGroup<1>;
using UI_fuben_new_cell_mc_stargroup_2 = layouts::fubennew::StarGroup<2>;
using UI_fuben_new_cell_mc_nostar = layouts::fubennew::NoStar<0>;
using UI_fuben_new_cell_mc_nostar_2 = layouts::fubennew::NoStar<1>;
using UI_fuben_new_cell_mc_nostar_3 = layouts::fubennew::NoStar<2>;
using UI_fuben_new_cell_mc_star = layouts::fubennew::Star<0>;
using UI_fuben_new_cell_mc_star_2 = layouts::fubennew::Star<1>;
using UI_fuben_new_cell_mc_star_3 = layouts::fubennew::Star<2>;
