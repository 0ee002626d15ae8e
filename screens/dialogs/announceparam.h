// The parameter block of the announcement board "ui_announcement": a UIComponentPara holding one
// announcement record (a list of cells, each a title and its paragraphs), empty when made.
// Whoever shows the board fills it. Game thread only.
#pragma once

#include "proto/message.pb.h"
#include "ui/uicomponentpara.h"

class AnnounceParam : public UIComponentPara {
public:
    const char* getClassName() const override { return "AnnounceParam"; }

    // Copies the record into the block.
    void set_announce_data(const msg::announcement_data& data) { data_.CopyFrom(data); }
    msg::announcement_data& get_announce_data() { return data_; }
    const msg::announcement_data& get_announce_data() const { return data_; }

private:
    msg::announcement_data data_;
};
