#include "platform/jnisignature.h"

#include <gtest/gtest.h>

namespace {

using platform::JniSignature;
using Kind = platform::JniValue::Kind;

TEST(JniSignature, ReadsTheSignaturesTheGameCalls) {
    struct Case {
        const char* text;
        std::vector<Kind> parameters;
        JniSignature::Result result;
    };
    const Case cases[] = {
        {"()V", {}, JniSignature::Result::Void},
        {"()Ljava/lang/String;", {}, JniSignature::Result::String},
        {"(Ljava/lang/String;)Ljava/lang/String;", {Kind::String}, JniSignature::Result::String},
        {"(Ljava/lang/String;I)V", {Kind::String, Kind::Int}, JniSignature::Result::Void},
        {"(ILjava/lang/String;Ljava/lang/String;)V",
         {Kind::Int, Kind::String, Kind::String},
         JniSignature::Result::Void},
        {"(IIIILjava/lang/String;)V",
         {Kind::Int, Kind::Int, Kind::Int, Kind::Int, Kind::String},
         JniSignature::Result::Void},
        {"(ZZ)Z", {Kind::Bool, Kind::Bool}, JniSignature::Result::Bool},
    };
    for (const Case& c : cases) {
        JniSignature signature;
        ASSERT_TRUE(signature.parse(c.text)) << c.text;
        EXPECT_EQ(signature.parameters(), c.parameters) << c.text;
        EXPECT_EQ(signature.result(), c.result) << c.text;
    }
}

TEST(JniSignature, RefusesMalformedAndUnsupportedSignatures) {
    for (const char* text : {"", "V", "()", "(", "(I", "()VV", "(J)V", "()I",
                             "(Ljava/lang/String)V", "(Ljava/lang/Object;)V", "([I)V", "I()V"}) {
        JniSignature signature;
        EXPECT_FALSE(signature.parse(text)) << text;
        EXPECT_TRUE(signature.parameters().empty()) << text;
    }
}

TEST(JniSignature, AcceptsOnlyArgumentsOfTheDeclaredKinds) {
    JniSignature signature;
    ASSERT_TRUE(signature.parse("(Ljava/lang/String;I)V"));
    EXPECT_TRUE(signature.accepts({"movie", 3}));
    EXPECT_FALSE(signature.accepts({"movie"}));
    EXPECT_FALSE(signature.accepts({3, "movie"}));
    EXPECT_FALSE(signature.accepts({"movie", true}));
    EXPECT_FALSE(signature.accepts({"movie", 3, 4}));
}

}  // namespace
