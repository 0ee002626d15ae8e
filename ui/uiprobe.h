// Finding, touching and reading the widgets of the shown screens by path, for the desktop
// host's scripts and screen fixtures and for the screens' tests. A path is a screen name,
// then widget names separated by "/", each found among the named widgets below the previous
// one; nodes without a widget name and the layout nodes themselves are looked through, and
// "name[N]" picks the N-th widget of that name there (from 0) where names repeat:
// "ui_login/mc_zone/txt_area". Game thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace uiprobe {

// Null when the screen is not built or a step of the path is missing.
engine::Node* findWidget(const std::string& path);

// The same search from a node that is no screen (the battle in progress): `names` are the
// widget names after the screen's, "btn_start" or "mc_move/mc_movebar". Null when `root` is
// null or a step is missing.
engine::Node* findWidgetBelow(engine::Node* root, const std::string& names);

// A finger down and up at the centre of the widget's box, as `tapWidget` touches; false when
// the widget is null or it or one of its parents is hidden.
bool tapNode(engine::Node* widget);

// The centre of the widget's box in window points (where `tapNode` touches); false, and
// nothing written, when the widget is null or it or one of its parents is hidden.
bool centreOf(engine::Node* widget, float& x, float& y);

// A finger down and up at the centre of the widget's box, through the engine's touch
// dispatcher, as a player's tap. False (nothing touched) when the widget is missing or it or
// one of its parents is hidden.
bool tapWidget(const std::string& path);

// One line per visible text (labels, image-font labels, text inputs: the named text widgets;
// and the loose texts, which no text widget holds: each paragraph of a rich text, a label that
// a screen's code made without a name) of the named screen (a text under a hidden node counts
// as hidden, also where the path looks through that node), or with no name of every shown
// screen, lowest layer and z-order first: "path<TAB>text<LF>", the text UTF-8 with its line
// breaks written as the two characters "\n". A loose text's path is that of the named widget
// (or screen) it lies in, then "#text", or "#text[N]" where that one holds several (counted
// in child order, hidden ones too); a paragraph's text is its rows as drawn, one a line. A
// text input gives what it shows: its placeholder while it is empty, a password its masks,
// never the typed text.
// Empty when the screen is not shown.
std::string dumpTexts(const std::string& screenName = "");

// Whether a toast on screen (below the toast node of ScrollMessageManager) shows exactly
// `text` in a visible text widget of its layout: false for a toast whose layout was not
// built, which the player does not see.
bool toastShows(const std::string& text);

// The same texts of every shown screen with where they are drawn, and the pictures drawn
// with them, for the atlas's checks of what a viewer reads. A first line
// "window<TAB>W<TAB>H", then per shown screen a line "screen<TAB>name<TAB>layout file" (its
// first layout node's file, "-" for none) and its lines: one per visible, non-empty text and
// per visible picture of which its clipping nodes (a list's clipping scroll view, a rich text
// outside a scroll view) show a part, in the order the engine draws them: the screens as
// dumpTexts takes them, and in each the order of Node::visit (a node's children of negative
// z-order, then the node itself, then its other children), a text where its glyphs are drawn
// (a text field's frame before them; a paragraph after its pictures). A text:
// "path<TAB>box<TAB>parent<TAB>clip<TAB>size<TAB>line<TAB>line...", where box is the drawn
// text's left, bottom, right and top in window points (y up, blanks between; a paragraph's the
// box of its texts), parent the same of the nearest enclosing node that has a size ("-" for
// none), clip the box its clipping nodes and, for a TTF label (which draws its glyphs into a
// picture of its own box), its own box let through ("-" for none; a text that passes it is
// cut), size the drawn height of the font in window points, and the lines the text as laid
// out, one field each (a tab inside written "\t", a back-slash "\\"). A picture, what a
// node's own draw paints (a sprite's quad, a colour block, a nine-slice picture, a timer's
// filled bar or a full round one; no text's glyphs):
// "picture<TAB>path<TAB>box<TAB>opacity[<TAB>corners]", path that of the named widget the
// node is or lies in (the screen's name for a node of no named widget), box the part of its
// bounds that its clipping nodes show, as a text's, opacity 0 to 255 as drawn (the node's own
// scaled by what cascading parents pass on; a picture of opacity 0 is left out), and for a
// picture turned off the window's axes its four corners, "x y" each (bottom left, bottom
// right, top right, top left of the unturned picture).
std::string dumpTextBoxes();

}  // namespace uiprobe
