// The schema files as the generated code registers them: the serialized file descriptors have
// exactly the lengths of the historical files (so every name, number, label, type and order
// is as transcribed), and every type is found by its full name where the carrier looks.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include "proto/boss.pb.h"
#include "proto/corps.pb.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"
#include "proto/serialize.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;
using google::protobuf::MessageFactory;

struct SchemaFile {
    const FileDescriptor* file;
    const google::protobuf::internal::DescriptorTable* embedded;
    const char* name;
    const char* package;
    const char* import;  // "" for none
    int messages;
    int topEnums;
    size_t descriptorLength;
};

std::vector<SchemaFile> schemaFiles() {
    return {
        {msg::Equip::descriptor()->file(), &descriptor_table_message_2eproto, "message.proto",
         "msg", "", 92, 0, 8063},
        {Proto::Serialize::descriptor()->file(), &descriptor_table_serialize_2eproto,
         "serialize.proto", "Proto", "message.proto", 7, 0, 918},
        {corps::BankInfo::descriptor()->file(), &descriptor_table_corps_2eproto, "corps.proto",
         "corps", "", 65, 4, 5121},
        {boss::UserInfo::descriptor()->file(), &descriptor_table_boss_2eproto, "boss.proto", "boss",
         "", 8, 1, 711},
        {massive::RetMagicBoxInfo::descriptor()->file(), &descriptor_table_massive_2eproto,
         "massive.proto", "massive", "message.proto", 49, 1, 3157},
        {recharge::RetJDcardInfo::descriptor()->file(), &descriptor_table_recharge_2eproto,
         "recharge.proto", "recharge", "", 9, 1, 884},
    };
}

std::string serializedDescriptor(const FileDescriptor* file) {
    FileDescriptorProto proto;
    file->CopyTo(&proto);
    for (auto& type : *proto.mutable_message_type())
        for (auto& field : *type.mutable_field()) field.clear_json_name();
    std::string bytes;
    proto.SerializeToString(&bytes);
    return bytes;
}

TEST(SchemaFiles, DescriptorLengthsMatchTheHistoricalFiles) {
    for (const SchemaFile& f : schemaFiles()) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.file, nullptr);
        const std::string bytes = serializedDescriptor(f.file);
        EXPECT_EQ(bytes.size(), f.descriptorLength);
        // The bytes protoc embedded in the generated code are the same descriptor.
        ASSERT_EQ(static_cast<size_t>(f.embedded->size), f.descriptorLength);
        EXPECT_EQ(std::string(f.embedded->descriptor, f.embedded->size), bytes);
    }
}

TEST(SchemaFiles, NamesPackagesImportsAndCounts) {
    for (const SchemaFile& f : schemaFiles()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.file->name(), f.name);
        EXPECT_EQ(f.file->package(), f.package);
        EXPECT_EQ(f.file->syntax(), FileDescriptor::SYNTAX_PROTO2);
        if (*f.import) {
            ASSERT_EQ(f.file->dependency_count(), 1);
            EXPECT_EQ(f.file->dependency(0)->name(), f.import);
        } else {
            EXPECT_EQ(f.file->dependency_count(), 0);
        }
        EXPECT_EQ(f.file->message_type_count(), f.messages);
        EXPECT_EQ(f.file->enum_type_count(), f.topEnums);
        EXPECT_EQ(f.file->service_count(), 0);
        EXPECT_EQ(f.file->extension_count(), 0);
    }
}

// Of every type only `Proto.Serialize.maindata` and `corps.ReturnSetFightList.result` are
// required, repeated scalars are unpacked, nothing has a default, and the only nested
// declaration is the enum of `corps.ReturnSetFightList`.
TEST(SchemaFiles, LabelsDefaultsAndNesting) {
    std::vector<std::string> required;
    for (const SchemaFile& f : schemaFiles()) {
        for (int i = 0; i < f.file->message_type_count(); ++i) {
            const Descriptor* type = f.file->message_type(i);
            EXPECT_EQ(type->nested_type_count(), 0) << type->full_name();
            EXPECT_EQ(type->enum_type_count(), type->full_name() == "corps.ReturnSetFightList")
                << type->full_name();
            for (int j = 0; j < type->field_count(); ++j) {
                const auto* field = type->field(j);
                if (field->is_required()) required.push_back(field->full_name());
                EXPECT_FALSE(field->is_packed()) << field->full_name();
                EXPECT_FALSE(field->has_default_value()) << field->full_name();
                if (j > 0) {
                    EXPECT_LT(type->field(j - 1)->number(), field->number());
                }
            }
        }
    }
    EXPECT_EQ(required, (std::vector<std::string>{"Proto.Serialize.maindata",
                                                  "corps.ReturnSetFightList.result"}));
    const auto* nested = corps::ReturnSetFightList::descriptor()->enum_type(0);
    EXPECT_EQ(nested->full_name(), "corps.ReturnSetFightList.enSetResult");
    EXPECT_EQ(nested->value_count(), 4);
}

// The carrier's name field holds 32 characters with the terminator; the dispatcher keys its
// callbacks by the descriptor the pool returns and parses into the factory's prototype.
TEST(SchemaFiles, EveryTypeFitsTheCarrierAndIsFoundByFullName) {
    const DescriptorPool* pool = DescriptorPool::generated_pool();
    MessageFactory* factory = MessageFactory::generated_factory();
    size_t longest = 0;
    int total = 0;
    for (const SchemaFile& f : schemaFiles()) {
        for (int i = 0; i < f.file->message_type_count(); ++i, ++total) {
            const Descriptor* type = f.file->message_type(i);
            const std::string& name = type->full_name();
            SCOPED_TRACE(name);
            EXPECT_LE(name.size(), 31u);
            longest = std::max(longest, name.size());
            EXPECT_EQ(pool->FindMessageTypeByName(name), type);
            const google::protobuf::Message* prototype = factory->GetPrototype(type);
            ASSERT_NE(prototype, nullptr);
            EXPECT_EQ(prototype->GetDescriptor(), type);
            // Not a dynamic message: the generated class itself.
            EXPECT_EQ(prototype->GetReflection()->GetMessageFactory(), factory);
            std::unique_ptr<google::protobuf::Message> fresh(prototype->New());
            EXPECT_EQ(fresh->GetTypeName(), name);
            const bool needsField = name == "Proto.Serialize" || name == "corps.ReturnSetFightList";
            EXPECT_EQ(fresh->ParseFromArray("", 0), !needsField);
        }
    }
    EXPECT_EQ(total, 92 + 7 + 65 + 8 + 49 + 9);
    EXPECT_EQ(longest, 31u);
    EXPECT_EQ(massive::facebook_save_friendids::descriptor()->full_name().size(), 31u);
    EXPECT_EQ(pool->FindMessageTypeByName("msg.no_such_record"), nullptr);
    EXPECT_EQ(pool->FindMessageTypeByName("heroinfo"), nullptr);
}

TEST(SchemaFiles, EnumValuesAndValidity) {
    EXPECT_TRUE(corps::CREATE_STATUS_IsValid(0));
    EXPECT_FALSE(corps::CREATE_STATUS_IsValid(1));
    EXPECT_FALSE(corps::CREATE_STATUS_IsValid(2));
    EXPECT_TRUE(corps::CREATE_STATUS_IsValid(3));
    EXPECT_EQ(corps::CORPS_OP_DISMISS, 4);
    EXPECT_EQ(corps::POSITION_DEPUTY_MASTER, 2);
    EXPECT_EQ(corps::Join_IN, 2);
    EXPECT_EQ(boss::WORLD_BOSS_BATTLE, 2);
    EXPECT_TRUE(massive::QUDAO_TYPE_IsValid(1));
    EXPECT_FALSE(massive::QUDAO_TYPE_IsValid(0));
    EXPECT_EQ(recharge::CHARGE_RET_GET, 2);
    for (int v : {0, 5}) EXPECT_FALSE(corps::ReturnSetFightList_enSetResult_IsValid(v));
    for (int v : {1, 2, 3, 4}) EXPECT_TRUE(corps::ReturnSetFightList_enSetResult_IsValid(v));
    EXPECT_EQ(corps::ReturnSetFightList::enOK, 4);
}

}  // namespace
