/*
 * Parses requirement lists from table text, compares each entry with the player's bags and writes
 * the outcome into labels. Data runs one way: parseList gives the materials, check adds the owned
 * counts and the overall flag, and showCount and showPrice display the result. Nothing is kept
 * between calls, so a Check is a snapshot and has to be made again once the bags change.
 */
#include "screens/common/materialslots.h"

#include "config/celltext.h"
#include "engine/scene/node.h"
#include "engine/text/labelbmfont.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace materialslots {

namespace {

using tablecell::CellText;

constexpr const char* kCountLabel = "txt_num";
constexpr const char* kShortLabel = "txt_num_red";

// The plain label of the name when the slot has one, else its image-font label.
void setText(nak2000::NAK_UIContainer* slot, const char* name, const std::string& text) {
    if (nak2000::NAK_Label* label = slot->getChildLabelByName(name)) {
        label->setString(text);
    } else if (nak2000::NAK_ImageLabel* imageLabel = slot->getChildImageLabelByName(name)) {
        imageLabel->setString(text);
    }
}

void setShown(nak2000::NAK_UIContainer* slot, const char* name, bool shown) {
    if (engine::Node* label = slot->getUIChildByName(name)) label->setVisible(shown);
}

}  // namespace

std::optional<Material> parseEntry(std::string_view entry) {
    const std::vector<int> parts = CellText::splitInts(entry, "_");
    // "3_1001_5" gives kind 3, id 1001 and needed 5; "3_1001" has two parts and gives nothing.
    if (parts.size() != 3) return std::nullopt;
    Material material;
    material.kind = parts[0];
    material.id = static_cast<uint32_t>(parts[1]);
    material.needed = static_cast<uint32_t>(parts[2]);
    return material;
}

std::vector<Material> parseList(std::string_view text) {
    std::vector<Material> list;
    for (std::string_view entry : CellText::split(text, ":")) {
        // A skipped entry leaves no gap, so positions in the result can differ from positions in
        // the text.
        if (std::optional<Material> material = parseEntry(entry)) list.push_back(*material);
    }
    return list;
}

uint32_t owned(const Material& material, const Kinds& kinds) {
    const MainCharacter* player = MainCharacter::getInstance();
    // The kinds are tested in the order hero, item, prop, so the first match decides. With
    // kComposeKinds, kind 2 counts props, while kind 1 matches none and gives 0.
    if (material.kind == kinds.hero) return player->get_hero_num_by_baseid(material.id);
    if (material.kind == kinds.item) return player->get_item_num(material.id);
    if (material.kind == kinds.prop) return player->get_prop_num(material.id);
    return 0;
}

Check check(const std::vector<Material>& list, const Kinds& kinds) {
    Check result;
    for (const Material& material : list) {
        Requirement entry;
        entry.material = material;
        entry.owned = owned(material, kinds);
        entry.enough = isEnough(entry.owned, material.needed);
        // The flag only ever falls: one short entry clears it, and no later entry sets it again.
        if (!entry.enough) result.enough = false;
        result.entries.push_back(entry);
    }
    return result;
}

std::string countText(uint32_t first, uint32_t second) {
    return std::to_string(first) + "/" + std::to_string(second);
}

void showCount(nak2000::NAK_UIContainer* slot, const std::string& text, bool enough, Other other) {
    if (slot == nullptr) return;
    const char* carrier = enough ? kCountLabel : kShortLabel;
    const char* idle = enough ? kShortLabel : kCountLabel;
    if (other == Other::Emptied) {
        // Both labels are emptied because the slot may still hold an earlier count in the other
        // label, from when `enough` had the opposite value.
        clearCount(slot);
    } else {
        setShown(slot, idle, false);
        setShown(slot, carrier, true);
    }
    // The text is written last, since clearCount would otherwise wipe it.
    setText(slot, carrier, text);
}

void clearCount(nak2000::NAK_UIContainer* slot) {
    if (slot == nullptr) return;
    setText(slot, kCountLabel, std::string());
    setText(slot, kShortLabel, std::string());
}

engine::Color3B colourFor(bool enough) {
    return enough ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0);
}

void showPrice(engine::Node* label, uint32_t amount, bool enough) {
    if (label == nullptr) return;
    const std::string text = std::to_string(amount);
    if (auto* plain = dynamic_cast<nak2000::NAK_Label*>(label)) {
        plain->setString(text);
        plain->setColor(colourFor(enough));
    } else if (auto* imageLabel = dynamic_cast<nak2000::NAK_ImageLabel*>(label)) {
        imageLabel->setString(text);
        // The colour is set on the font label inside the image label; without one, the amount is
        // written but keeps its colour.
        if (engine::LabelBMFont* font = imageLabel->getLabel()) font->setColor(colourFor(enough));
    }
}

}  // namespace materialslots
