// The hand-written containers of the world map UI_bigmap: its 63 map points and, inside each,
// the two state pieces, the discovery marker (count-down timer with its bar, gravity point)
// and, on 60 points, the friend marker with its name bar. Game thread only.
//
// The callers handle every map point as a UI_bigmap_mc_point_12, reach inside it through the
// classes that point 12 holds (UI_bigmap_mc_point_ed_50, UI_bigmap_mc_discovery_50,
// UI_bigmap_mc_discoverytimer_50, ...) and take every friend marker as a
// UI_bigmap_mc_img_friend_42. So each family is a class template over the place of its point
// in the world map's build order; the class of those handle places is an explicit
// specialisation that holds the members and getters, and every other place derives from it
// and only knows its keys. The named classes (UI_bigmap_mc_point_ed_7, ...) are aliases of
// the template for their place. A place's keys follow from the place alone.
#pragma once

#include <string>

#include "layouts/layoutbuild.h"

namespace layouts::bigmap {

// Whether the point at this place (1..63, in build order) has a friend marker: points 41, 19
// and 12, at places 20, 42 and 50, have none.
constexpr bool hasFriend(int place) {
    return place != 20 && place != 42 && place != 50;
}
// How many points without a friend marker stand at this place or before it.
constexpr int friendlessUpTo(int place) {
    return (place >= 20 ? 1 : 0) + (place >= 42 ? 1 : 0) + (place >= 50 ? 1 : 0);
}
// The point's own set: the roads take 1..94, a point 19 sets (15 without a friend marker).
constexpr int pointKey(int place) {
    return 94 + 19 * place - 4 * friendlessUpTo(place);
}
// The first set inside the point: the image of its first state piece.
constexpr int firstKey(int place) {
    return pointKey(place) - (hasFriend(place) ? 18 : 14);
}
// The discovery marker's own set D; its elements take D-7..D-1.
constexpr int discoveryKey(int place) {
    return firstKey(place) + 11;
}
// The friend marker's own set M; its elements take M-3..M-1.
constexpr int friendKey(int place) {
    return firstKey(place) + 17;
}

// The place whose classes serve every point (point 12) and every friend marker (point 61,
// which holds the 42nd friend marker).
constexpr int kPointHandle = 50;
constexpr int kFriendHandle = 44;

template <int Place>
class PointEd;
template <int Place>
class PointIng;
template <int Place>
class Bar;
template <int Place>
class GravityPoint;
template <int Place>
class DiscoveryTimer;
template <int Place>
class Discovery;
template <int Place>
class FriendBar;
template <int Place>
class FriendMarker;
template <int Place>
class Point;
template <int Place>
class FriendPoint;

// --- The handle classes: members and getters of their whole family ---

// A state piece: one image.
template <>
class PointEd<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~PointEd() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, kPointHandle); }
    nak2000::NAK_Image* getMc_point_ed_defaultName_0() const { return mc_point_ed_defaultName_0_; }

protected:
    void build(nak2000::NAK_UIAssets* assets, int place);

private:
    nak2000::NAK_Image* mc_point_ed_defaultName_0_ = nullptr;
};

template <>
class PointIng<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~PointIng() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, kPointHandle); }
    nak2000::NAK_Image* getMc_point_ing_defaultName_0() const {
        return mc_point_ing_defaultName_0_;
    }

protected:
    void build(nak2000::NAK_UIAssets* assets, int place);

private:
    nak2000::NAK_Image* mc_point_ing_defaultName_0_ = nullptr;
};

// The count-down's bar: one image.
template <>
class Bar<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~Bar() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, kPointHandle); }
    nak2000::NAK_Image* getMc_bar_defaultName_0() const { return mc_bar_defaultName_0_; }

protected:
    void build(nak2000::NAK_UIAssets* assets, int place);

private:
    nak2000::NAK_Image* mc_bar_defaultName_0_ = nullptr;
};

// The anchor of the marker's pop-up animations: one colour rectangle.
template <>
class GravityPoint<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~GravityPoint() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, kPointHandle); }
    nak2000::NAK_ColorImage* getMc_gravityPoint_defaultName_0() const {
        return mc_gravityPoint_defaultName_0_;
    }

protected:
    void build(nak2000::NAK_UIAssets* assets, int place);

private:
    nak2000::NAK_ColorImage* mc_gravityPoint_defaultName_0_ = nullptr;
};

// The count-down: its bar, an image and the time label.
template <>
class DiscoveryTimer<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~DiscoveryTimer() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build<kPointHandle>(assets); }
    Bar<kPointHandle>* getMc_bar() const { return mc_bar_; }
    nak2000::NAK_Image* getMc_discoverytimer_defaultName_1() const {
        return mc_discoverytimer_defaultName_1_;
    }
    nak2000::NAK_Label* getTxt_timer() const { return txt_timer_; }

protected:
    template <int Place>
    void build(nak2000::NAK_UIAssets* assets);

private:
    Bar<kPointHandle>* mc_bar_ = nullptr;
    nak2000::NAK_Image* mc_discoverytimer_defaultName_1_ = nullptr;
    nak2000::NAK_Label* txt_timer_ = nullptr;
};

// The discovery marker: the count-down and the gravity point.
template <>
class Discovery<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~Discovery() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build<kPointHandle>(assets); }
    DiscoveryTimer<kPointHandle>* getMc_discoverytimer() const { return mc_discoverytimer_; }
    GravityPoint<kPointHandle>* getMc_gravityPoint() const { return mc_gravityPoint_; }

protected:
    template <int Place>
    void build(nak2000::NAK_UIAssets* assets);

private:
    DiscoveryTimer<kPointHandle>* mc_discoverytimer_ = nullptr;
    GravityPoint<kPointHandle>* mc_gravityPoint_ = nullptr;
};

// The friend marker's name bar: one image.
template <>
class FriendBar<kFriendHandle> : public nak2000::NAK_UIObject {
public:
    ~FriendBar() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build(assets, kFriendHandle); }
    nak2000::NAK_Image* getMc_img_txt_bar_defaultName_0() const {
        return mc_img_txt_bar_defaultName_0_;
    }

protected:
    void build(nak2000::NAK_UIAssets* assets, int place);

private:
    nak2000::NAK_Image* mc_img_txt_bar_defaultName_0_ = nullptr;
};

// The friend marker: the name bar and the friend's name.
template <>
class FriendMarker<kFriendHandle> : public nak2000::NAK_UIObject {
public:
    ~FriendMarker() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build<kFriendHandle>(assets); }
    FriendBar<kFriendHandle>* getMc_img_txt_bar() const { return mc_img_txt_bar_; }
    nak2000::NAK_Label* getTxt_name() const { return txt_name_; }

protected:
    template <int Place>
    void build(nak2000::NAK_UIAssets* assets);

private:
    FriendBar<kFriendHandle>* mc_img_txt_bar_ = nullptr;
    nak2000::NAK_Label* txt_name_ = nullptr;
};

// A map point: the two state pieces, the discovery marker and the two labels. The points
// with a friend marker (FriendPoint) add it as a sixth member.
template <>
class Point<kPointHandle> : public nak2000::NAK_UIObject {
public:
    ~Point() override;
    void createUI(nak2000::NAK_UIAssets* assets) { build<kPointHandle>(assets); }
    PointEd<kPointHandle>* getMc_point_ed() const { return mc_point_ed_; }
    PointIng<kPointHandle>* getMc_point_ing() const { return mc_point_ing_; }
    Discovery<kPointHandle>* getMc_discovery() const { return mc_discovery_; }
    nak2000::NAK_ImageLabel* getTxt_sectionname() const { return txt_sectionname_; }
    nak2000::NAK_ImageLabel* getTxt_levellimit() const { return txt_levellimit_; }

protected:
    // The five elements every point has, with the keys of the point at `Place`.
    template <int Place>
    void build(nak2000::NAK_UIAssets* assets);

private:
    PointEd<kPointHandle>* mc_point_ed_ = nullptr;
    PointIng<kPointHandle>* mc_point_ing_ = nullptr;
    Discovery<kPointHandle>* mc_discovery_ = nullptr;
    nak2000::NAK_ImageLabel* txt_sectionname_ = nullptr;
    nak2000::NAK_ImageLabel* txt_levellimit_ = nullptr;
};

// --- Every other place: the handle's members, built with the place's keys ---

template <int Place>
class PointEd : public PointEd<kPointHandle> {
public:
    ~PointEd() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class PointIng : public PointIng<kPointHandle> {
public:
    ~PointIng() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class Bar : public Bar<kPointHandle> {
public:
    ~Bar() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class GravityPoint : public GravityPoint<kPointHandle> {
public:
    ~GravityPoint() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class DiscoveryTimer : public DiscoveryTimer<kPointHandle> {
public:
    ~DiscoveryTimer() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class Discovery : public Discovery<kPointHandle> {
public:
    ~Discovery() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class FriendBar : public FriendBar<kFriendHandle> {
public:
    ~FriendBar() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class FriendMarker : public FriendMarker<kFriendHandle> {
public:
    ~FriendMarker() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

// The two other points without a friend marker (points 41 and 19).
template <int Place>
class Point : public Point<kPointHandle> {
    static_assert(!hasFriend(Place), "a point with a friend marker is a FriendPoint");

public:
    ~Point() override;
    void createUI(nak2000::NAK_UIAssets* assets);
};

template <int Place>
class FriendPoint : public Point<kPointHandle> {
    static_assert(hasFriend(Place), "a point without a friend marker is a Point");

public:
    ~FriendPoint() override;
    void createUI(nak2000::NAK_UIAssets* assets);
    FriendMarker<kFriendHandle>* getMc_img_friend() const { return mc_img_friend_; }

private:
    FriendMarker<kFriendHandle>* mc_img_friend_ = nullptr;
};

// --- The builds that create the pieces of a place ---

template <int Place>
void DiscoveryTimer<kPointHandle>::build(nak2000::NAK_UIAssets* assets) {
    const int d = discoveryKey(Place);
    layouts::beginContainer(this, assets);
    mc_bar_ = layouts::addContainer<Bar<Place>>(this, key(d - 6).c_str());
    mc_discoverytimer_defaultName_1_ = layouts::addWidget(this, createImage(key(d - 5)));
    txt_timer_ = layouts::addWidget(this, createUILabel(key(d - 4)));
}

template <int Place>
void Discovery<kPointHandle>::build(nak2000::NAK_UIAssets* assets) {
    const int d = discoveryKey(Place);
    layouts::beginContainer(this, assets);
    mc_discoverytimer_ = layouts::addContainer<DiscoveryTimer<Place>>(this, key(d - 3).c_str());
    mc_gravityPoint_ = layouts::addContainer<GravityPoint<Place>>(this, key(d - 1).c_str());
}

template <int Place>
void FriendMarker<kFriendHandle>::build(nak2000::NAK_UIAssets* assets) {
    const int m = friendKey(Place);
    layouts::beginContainer(this, assets);
    mc_img_txt_bar_ = layouts::addContainer<FriendBar<Place>>(this, key(m - 2).c_str());
    txt_name_ = layouts::addWidget(this, createUILabel(key(m - 1)));
}

template <int Place>
void Point<kPointHandle>::build(nak2000::NAK_UIAssets* assets) {
    const int first = firstKey(Place);
    layouts::beginContainer(this, assets);
    mc_point_ed_ = layouts::addContainer<PointEd<Place>>(this, key(first + 1).c_str());
    mc_point_ing_ = layouts::addContainer<PointIng<Place>>(this, key(first + 3).c_str());
    mc_discovery_ = layouts::addContainer<Discovery<Place>>(this, key(first + 11).c_str());
    txt_sectionname_ = layouts::addWidget(this, createImageLabel(key(first + 12)));
    txt_levellimit_ = layouts::addWidget(this, createImageLabel(key(first + 13)));
}

// The classes of every place other than the handles are not inline: they are instantiated
// explicitly in the bigmap_places_*.cpp units (declared extern below), so the world map's
// build does not compile some five hundred classes in one unit.
template <int Place>
PointEd<Place>::~PointEd() = default;

template <int Place>
void PointEd<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->build(assets, Place);
}

template <int Place>
PointIng<Place>::~PointIng() = default;

template <int Place>
void PointIng<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->build(assets, Place);
}

template <int Place>
Bar<Place>::~Bar() = default;

template <int Place>
void Bar<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->build(assets, Place);
}

template <int Place>
GravityPoint<Place>::~GravityPoint() = default;

template <int Place>
void GravityPoint<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->build(assets, Place);
}

template <int Place>
DiscoveryTimer<Place>::~DiscoveryTimer() = default;

template <int Place>
void DiscoveryTimer<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->template build<Place>(assets);
}

template <int Place>
Discovery<Place>::~Discovery() = default;

template <int Place>
void Discovery<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->template build<Place>(assets);
}

template <int Place>
FriendBar<Place>::~FriendBar() = default;

template <int Place>
void FriendBar<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->build(assets, Place);
}

template <int Place>
FriendMarker<Place>::~FriendMarker() = default;

template <int Place>
void FriendMarker<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->template build<Place>(assets);
}

template <int Place>
Point<Place>::~Point() = default;

template <int Place>
void Point<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->template build<Place>(assets);
}

template <int Place>
FriendPoint<Place>::~FriendPoint() = default;

template <int Place>
void FriendPoint<Place>::createUI(nak2000::NAK_UIAssets* assets) {
    this->template build<Place>(assets);
    mc_img_friend_ =
        layouts::addContainer<FriendMarker<Place>>(this, key(friendKey(Place)).c_str());
}

}  // namespace layouts::bigmap

// --- The classes by their names ---

// The map points with a friend marker from the second one on, as X(place, point, f): the
// place in the world map's build order, the point's number and the count f of the points
// with a friend marker up to it (the friend marker's class counter).
// (in four groups of places, one per unit that instantiates their classes)
#define LAYOUTS_BIGMAP_FRIEND_POINTS_1(X) \
    X(2, 59, 2)                           \
    X(3, 58, 3)                           \
    X(4, 57, 4)                           \
    X(5, 56, 5)                           \
    X(6, 55, 6)                           \
    X(7, 54, 7)                           \
    X(8, 53, 8)                           \
    X(9, 52, 9)                           \
    X(10, 51, 10)                         \
    X(11, 50, 11)                         \
    X(12, 49, 12)                         \
    X(13, 48, 13)                         \
    X(14, 47, 14)                         \
    X(15, 46, 15)                         \
    X(16, 45, 16)

#define LAYOUTS_BIGMAP_FRIEND_POINTS_2(X) \
    X(17, 44, 17)                         \
    X(18, 43, 18)                         \
    X(19, 42, 19)                         \
    X(21, 40, 20)                         \
    X(22, 39, 21)                         \
    X(23, 38, 22)                         \
    X(24, 37, 23)                         \
    X(25, 36, 24)                         \
    X(26, 35, 25)                         \
    X(27, 34, 26)                         \
    X(28, 33, 27)                         \
    X(29, 32, 28)                         \
    X(30, 31, 29)                         \
    X(31, 30, 30)                         \
    X(32, 29, 31)

#define LAYOUTS_BIGMAP_FRIEND_POINTS_3(X) \
    X(33, 28, 32)                         \
    X(34, 27, 33)                         \
    X(35, 26, 34)                         \
    X(36, 25, 35)                         \
    X(37, 24, 36)                         \
    X(38, 23, 37)                         \
    X(39, 22, 38)                         \
    X(40, 21, 39)                         \
    X(41, 20, 40)                         \
    X(43, 18, 41)                         \
    X(44, 61, 42)                         \
    X(45, 65, 43)                         \
    X(46, 17, 44)                         \
    X(47, 16, 45)                         \
    X(48, 15, 46)

#define LAYOUTS_BIGMAP_FRIEND_POINTS_4(X) \
    X(49, 14, 47)                         \
    X(51, 13, 48)                         \
    X(52, 11, 49)                         \
    X(53, 10, 50)                         \
    X(54, 9, 51)                          \
    X(55, 8, 52)                          \
    X(56, 7, 53)                          \
    X(57, 6, 54)                          \
    X(58, 5, 55)                          \
    X(59, 4, 56)                          \
    X(60, 3, 57)                          \
    X(61, 2, 58)                          \
    X(62, 1, 59)                          \
    X(63, 0, 60)

#define LAYOUTS_BIGMAP_FRIEND_POINTS(X) \
    LAYOUTS_BIGMAP_FRIEND_POINTS_1(X)   \
    LAYOUTS_BIGMAP_FRIEND_POINTS_2(X)   \
    LAYOUTS_BIGMAP_FRIEND_POINTS_3(X)   \
    LAYOUTS_BIGMAP_FRIEND_POINTS_4(X)

// The classes of the piece families at a place from 2 on carry the place as their counter.
#define LAYOUTS_BIGMAP_PIECES_AT(place)                                                 \
    using UI_bigmap_mc_point_ed_##place = layouts::bigmap::PointEd<place>;              \
    using UI_bigmap_mc_point_ing_##place = layouts::bigmap::PointIng<place>;            \
    using UI_bigmap_mc_discovery_##place = layouts::bigmap::Discovery<place>;           \
    using UI_bigmap_mc_discoverytimer_##place = layouts::bigmap::DiscoveryTimer<place>; \
    using UI_bigmap_mc_bar_##place = layouts::bigmap::Bar<place>;                       \
    using UI_bigmap_mc_gravityPoint_##place = layouts::bigmap::GravityPoint<place>;

#define LAYOUTS_BIGMAP_FRIEND_POINT(place, point, f)                          \
    using UI_bigmap_mc_point_##point = layouts::bigmap::FriendPoint<place>;   \
    using UI_bigmap_mc_img_friend_##f = layouts::bigmap::FriendMarker<place>; \
    using UI_bigmap_mc_img_txt_bar_##f = layouts::bigmap::FriendBar<place>;   \
    LAYOUTS_BIGMAP_PIECES_AT(place)

// The first point (60, place 1): its classes carry no counter.
using UI_bigmap_mc_point_60 = layouts::bigmap::FriendPoint<1>;
using UI_bigmap_mc_img_friend = layouts::bigmap::FriendMarker<1>;
using UI_bigmap_mc_img_txt_bar = layouts::bigmap::FriendBar<1>;
using UI_bigmap_mc_point_ed = layouts::bigmap::PointEd<1>;
using UI_bigmap_mc_point_ing = layouts::bigmap::PointIng<1>;
using UI_bigmap_mc_discovery = layouts::bigmap::Discovery<1>;
using UI_bigmap_mc_discoverytimer = layouts::bigmap::DiscoveryTimer<1>;
using UI_bigmap_mc_bar = layouts::bigmap::Bar<1>;
using UI_bigmap_mc_gravityPoint = layouts::bigmap::GravityPoint<1>;

LAYOUTS_BIGMAP_FRIEND_POINTS(LAYOUTS_BIGMAP_FRIEND_POINT)

// The points without a friend marker: 41 (place 20), 19 (place 42) and 12 (place 50).
using UI_bigmap_mc_point_41 = layouts::bigmap::Point<20>;
using UI_bigmap_mc_point_19 = layouts::bigmap::Point<42>;
using UI_bigmap_mc_point_12 = layouts::bigmap::Point<50>;
LAYOUTS_BIGMAP_PIECES_AT(20)
LAYOUTS_BIGMAP_PIECES_AT(42)
LAYOUTS_BIGMAP_PIECES_AT(50)

#undef LAYOUTS_BIGMAP_FRIEND_POINT
#undef LAYOUTS_BIGMAP_PIECES_AT

// --- Where the classes are compiled ---

// The classes of one place, after `prefix` ("extern" declares, nothing defines). The
// handles (the pieces and point of place 50, the friend marker of place 44) are explicit
// specializations, on which an explicit instantiation has no effect.
#define LAYOUTS_BIGMAP_PIECE_CLASSES(prefix, place)               \
    prefix template class layouts::bigmap::PointEd<place>;        \
    prefix template class layouts::bigmap::PointIng<place>;       \
    prefix template class layouts::bigmap::Bar<place>;            \
    prefix template class layouts::bigmap::GravityPoint<place>;   \
    prefix template class layouts::bigmap::DiscoveryTimer<place>; \
    prefix template class layouts::bigmap::Discovery<place>;
#define LAYOUTS_BIGMAP_FRIEND_POINT_CLASSES(prefix, place)      \
    LAYOUTS_BIGMAP_PIECE_CLASSES(prefix, place)                 \
    prefix template class layouts::bigmap::FriendPoint<place>;  \
    prefix template class layouts::bigmap::FriendMarker<place>; \
    prefix template class layouts::bigmap::FriendBar<place>;
#define LAYOUTS_BIGMAP_POINT_CLASSES(prefix, place) \
    LAYOUTS_BIGMAP_PIECE_CLASSES(prefix, place)     \
    prefix template class layouts::bigmap::Point<place>;

#define LAYOUTS_BIGMAP_EXTERN(place, point, f) LAYOUTS_BIGMAP_FRIEND_POINT_CLASSES(extern, place)
#define LAYOUTS_BIGMAP_INSTANTIATE(place, point, f) LAYOUTS_BIGMAP_FRIEND_POINT_CLASSES(, place)

LAYOUTS_BIGMAP_FRIEND_POINT_CLASSES(extern, 1)
LAYOUTS_BIGMAP_FRIEND_POINTS(LAYOUTS_BIGMAP_EXTERN)
LAYOUTS_BIGMAP_POINT_CLASSES(extern, 20)
LAYOUTS_BIGMAP_POINT_CLASSES(extern, 42)
LAYOUTS_BIGMAP_POINT_CLASSES(extern, 50)

#undef LAYOUTS_BIGMAP_EXTERN
