// The replies the dungeon and chat managers read themselves (entry 10089, discovery reward
// 10097, chat 10180): any bytes, of any size, are read only inside the command; a chat line's
// fields never hold more than their bytes, and whatever the sender wrote, the markup of the
// line has exactly the quotes and tags of its template.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "manager/dungeon/fubenmanager.h"
#include "manager/social/chatdatamanager.h"

namespace {

// The template of another player's line: 10 quotes (five attributes) and 5 tags.
constexpr long kTemplateQuotes = 10;
constexpr long kTemplateTags = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy, so that a read past the command's end is a read past the allocation.
    std::vector<uint8_t> cmd(data, data + size);
    const void* bytes = cmd.empty() ? nullptr : cmd.data();
    const uint32_t length = static_cast<uint32_t>(cmd.size());

    EnterFubenReply entry;
    if (EnterFubenReply::read(bytes, length, entry) && size < EnterFubenReply::kFixedSize) abort();
    if (entry.raceText.size() > EnterFubenReply::kRaceTextSize) abort();

    DiscoveryRewardReply reward;
    if (DiscoveryRewardReply::read(bytes, length, reward) &&
        size < DiscoveryRewardReply::kFixedSize)
        abort();

    ChannelChatLine line;
    if (ChannelChatLine::read(bytes, length, line)) {
        if (size < ChannelChatLine::kSize) abort();
        if (line.name.size() > ChannelChatLine::kNameSize) abort();
        if (line.text.size() > ChannelChatLine::kTextSize) abort();
        const std::string markup = ChatDataManager::otherLineMarkup(line);
        if (std::count(markup.begin(), markup.end(), '\'') != kTemplateQuotes) abort();
        if (std::count(markup.begin(), markup.end(), '<') != kTemplateTags) abort();
        if (markup.find('"') != std::string::npos) abort();
    }
    return 0;
}
