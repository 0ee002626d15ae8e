/*
 * Splits a dialogue script into steps and fills each step's fields by position, so absent trailing
 * parts keep the struct's defaults.
 */
#include "config/dialogstep.h"

#include "config/celltext.h"

namespace tablecell {

std::vector<DialogStep> DialogStep::parseScript(std::string_view script) {
    std::vector<DialogStep> steps;
    for (std::string_view stepText : CellText::split(script, ":")) {
        std::vector<std::string_view> parts = CellText::split(stepText, "-");
        DialogStep step;
        // The count includes parts past the fifth, which are otherwise ignored; "1-a-Bob" gives 3,
        // leaving line empty and soundId 0.
        step.parts = static_cast<int>(parts.size());
        if (parts.size() > 0) step.kind = CellText::toInt(parts[0]);
        if (parts.size() > 1) step.text = std::string(parts[1]);
        if (parts.size() > 2) step.speaker = std::string(parts[2]);
        if (parts.size() > 3) step.line = CellText::replaceAll(parts[3], "<br>", "\n");
        if (parts.size() > 4) step.soundId = CellText::toInt(parts[4]);
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace tablecell
