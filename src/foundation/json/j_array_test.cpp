/*
 * Exercises the array token through its public interface: index limits and their messages, list
 * operations, building from sequences and records, merging, element names and typed parsing. Most
 * checks compare the written JSON text, which shows order and content at once.
 */
#include "foundation/json/j_array.h"

#include <gtest/gtest.h>

#include "foundation/json/json.h"

namespace TavPlugin::Data::Json {
namespace {

// Turns a thrown JsonException into its message so that exact texts can be compared; other
// exceptions pass through and fail the test.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const JsonException& error) {
    return error.what();
  }
  return "no error";
}

TEST(JArray, IndexerStaysWithinTheArray) {
  const auto array = JArray::Parse("[1,2]");
  array->SetName("list");
  EXPECT_EQ(MessageOf([&] { array->Set(5, 3); }), "Index 5 out of array range! (count=2,name=\"list\")");
  EXPECT_EQ(MessageOf([&] { (*array)[-1]; }), "Index -1 out of array range! (count=2,name=\"list\")");
  EXPECT_EQ(MessageOf([&] { (*array)[2]; }), "Index 2 out of array range! (count=2,name=\"list\")");
  array->Set(1, nullptr);
  EXPECT_TRUE((*array)[1]->IsNull());
  EXPECT_EQ((*array)["0"]->AsInt(), 1);
  EXPECT_EQ(MessageOf([&] { (*array)["first"]; }), "Try to do Get[string]() on Array token! (name=\"list\")");
  EXPECT_EQ(MessageOf([&] { array->Set("x", 1); }),
            "Try to do Set[string]() on Array token! (name=\"list\")");
}

TEST(JArray, ListOperations) {
  JArray array;
  array.Add(nullptr);
  array.Add(1);
  array.Add("a");
  array.Insert(0, 2.5);
  // The array has four elements here, so index 4 is the end and the item is appended.
  array.Insert(4, false);
  EXPECT_EQ(array.ToString(), "[2.5,null,1,\"a\",false]");
  EXPECT_THROW(array.Insert(6, 1), JIndexOutOfRangeException);
  EXPECT_EQ(array.IndexOf(JToken::Create(1)), 2);
  // Equality takes the number type into account: a 64-bit 1 does not match the 32-bit 1 in the
  // array.
  EXPECT_EQ(array.IndexOf(JToken::Create(std::int64_t{1})), -1);
  EXPECT_TRUE(array.Contains(JToken::Create(nullptr)));
  EXPECT_TRUE(array.Remove(JToken::Create("a")));
  EXPECT_FALSE(array.Remove(JToken::Create("a")));
  array.RemoveAt(0);
  EXPECT_THROW(array.RemoveAt(3), JIndexOutOfRangeException);
  EXPECT_EQ(array.ToString(), "[null,1,false]");
  // Compares pointers, so First must return the stored token itself.
  EXPECT_EQ(array.First(), array[0]);
  EXPECT_EQ(array.Last(), array[2]);
  array.Clear();
  EXPECT_EQ(array.First(), nullptr);
}

struct Reward : IToJson {
  int amount;
  explicit Reward(int value) : amount(value) {}
  JObjectPtr ToJson() const override {
    auto object = std::make_shared<JObject>();
    object->Set("Amount", amount);
    return object;
  }
};

TEST(JArray, BuildsFromSequencesAndRecords) {
  EXPECT_EQ(JArray(std::vector<int>{1, 2}).ToString(), "[1,2]");
  const std::vector<Reward> rewards{Reward(5), Reward(6)};
  EXPECT_EQ(JArray::From(rewards)->ToString(), "[{\"Amount\":5},{\"Amount\":6}]");
  EXPECT_EQ(JArray::From(std::vector<int>{1, 2}, [](int n) { return n * 10; })->ToString(), "[10,20]");
  JArray array;
  array.AddRange(std::vector<std::string>{"x", "y"});
  EXPECT_EQ(array.ToList([](const JTokenPtr& item) { return item->AsString(); }),
            (std::vector<std::string>{"x", "y"}));
}

TEST(JArray, MergeGoesByPosition) {
  const auto target = JArray::Parse("[{\"a\":1},[1,2],3,4]");
  target->Merge(*JArray::Parse("[{\"b\":2},[9],\"x\"]"));
  // The objects are joined, 9 replaces 1 while 2 stays, "x" replaces 3, and 4 has no counterpart
  // and remains.
  EXPECT_EQ(target->ToString(), "[{\"a\":1,\"b\":2},[9,2],\"x\",4]");
  target->Merge(*JArray::Parse("[0,0,0,0,5]"));
  // Plain values replace even the object and the nested array, and the fifth element is appended.
  EXPECT_EQ(target->ToString(), "[0,0,0,0,5]");
}

TEST(JArray, ElementsKeepTheirNames) {
  auto object = std::make_shared<JObject>();
  object->Set("n", 1);
  auto array = std::make_shared<JArray>();
  // Adding a token stores the same object, which carries the name it got as a member; a copy
  // starts without one.
  array->Add((*object)["n"]);
  EXPECT_EQ((*array)[0]->Name(), "n");
  EXPECT_TRUE((*array->Copy())[0]->Name().empty());
}

TEST(JArray, TypedParseChecksTheTopLevelKind) {
  EXPECT_EQ(JArray::Parse("{}"), nullptr);
  EXPECT_EQ(JArray::OptParse("[")->Count(), 0);
  EXPECT_EQ(JArray::OptParse("[1,2]")->Count(), 2);
}

}  // namespace
}  // namespace TavPlugin::Data::Json
