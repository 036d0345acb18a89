/*
 * Checks how Reflection writes record fields from values, reads them back along dotted paths and
 * logs a whole record. Row makes each record through its registered type and sets the id by field
 * name; the typed getters then show what was stored.
 */
#include "liveops/support/reflection.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "liveops/Config/cm_abt_value.h"
#include "liveops/Config/cm_chest_reward.h"
#include "liveops/Config/cm_daily_reward.h"
#include "liveops/Config/cm_shop_item.h"

namespace {

using namespace Pelmak::Config::Model;
using Pelmak::Records::Value;
using Pelmak::Reflection::Reflection;

template <typename T>
std::shared_ptr<T> Row(const std::string& id) {
    // Make returns a less specific pointer. The cast is not checked at run time, and holds because
    // T's own type made the record.
    auto row = std::static_pointer_cast<T>(T::StaticType().Make());
    Reflection::SetInstanceMember(*row, "id", Value(id));
    return row;
}

TEST(ReflectionTest, TextsConvertToTheFieldKind) {
    auto item = Row<CMShopItem>("skin");
    auto chest = Row<CMChestReward>("chest");
    auto day = Row<CMDailyReward>("day");
    auto group = Row<CMABTGroup>("group");
    EXPECT_TRUE(Reflection::SetInstanceMember(*item, "cost", Value(std::string("150"))));
    EXPECT_TRUE(Reflection::SetInstanceMember(*chest, "weight", Value(std::string("1.5"))));
    EXPECT_TRUE(Reflection::SetInstanceMember(*day, "items", Value(std::string("1,2,3"))));
    // The empty part between two commas is kept as an empty entry, so the list has three elements.
    EXPECT_TRUE(Reflection::SetInstanceMember(*group, "languages", Value(std::string("a,,b"))));
    // A text for a text field is stored unchanged, with its outer spaces.
    EXPECT_TRUE(Reflection::SetInstanceMember(*group, "startDate", Value(std::string(" as it is "))));
    EXPECT_EQ(item->Cost(), 150);
    EXPECT_FLOAT_EQ(chest->Weight(), 1.5f);
    EXPECT_EQ(day->Items(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(group->Languages(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(group->StartDate(), " as it is ");
}

TEST(ReflectionTest, MissesLeaveTheRecordUnchanged) {
    engine::LogCapture log;
    auto item = Row<CMShopItem>("skin");
    // The starting value 7 differs from the texts tried below, so a refused call that still wrote
    // something would show at the end.
    Reflection::SetInstanceMember(*item, "cost", Value(7));
    auto value = Row<CMABTValue>("value");
    EXPECT_FALSE(Reflection::SetInstanceMember(*item, "price", Value(std::string("1"))));    // no such member
    EXPECT_FALSE(Reflection::SetInstanceMember(*item, "Cost", Value(std::string("1"))));     // a read-only property
    EXPECT_FALSE(Reflection::SetInstanceMember(*item, "cost", Value(std::string("many"))));  // does not convert
    EXPECT_FALSE(Reflection::SetInstanceMember(*item, "cost", Value{}));                     // no value
    // All digits, but above 2147483647, the largest 32-bit int: it is refused, not cut to fit.
    EXPECT_FALSE(Reflection::SetInstanceMember(*item, "cost", Value(std::string("9999999999"))));
    EXPECT_FALSE(Reflection::SetInstanceMember(*value, "group", Value(std::string("g"))));  // a reference
    EXPECT_EQ(item->Cost(), 7);
    // Six calls are refused but four warnings are expected, so the return value, not the log, is
    // what tells a caller of a miss.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Reflection.SetInstanceMember]"), 4);
}

TEST(ReflectionTest, PathsReadMembersInTurn) {
    auto group = Row<CMABTGroup>("g1");
    auto value = Row<CMABTValue>("v1");
    // The reference is set through its field descriptor, because SetInstanceMember refuses
    // references, as the test above shows.
    value->recordType().FindField("group")->set(*value, Value(Pelmak::Records::RecordPtr(group)));
    const Value row{Pelmak::Records::RecordPtr(value)};
    EXPECT_EQ(Reflection::GetValueFromPath(row, "  id "), Value(std::string("v1")));
    EXPECT_EQ(Reflection::GetValueFromPath(row, "group.id"), Value(std::string("g1")));
    // Properties can be read by their capitalised names as well as fields by theirs, although such
    // a property cannot be written.
    EXPECT_EQ(Reflection::GetValueFromPath(row, "Group.Id"), Value(std::string("g1")));
    // An unknown member is passed over: the path stays at the group and reads its id.
    EXPECT_EQ(Reflection::GetValueFromPath(row, "group.nothing.id"), Value(std::string("g1")));
    // Registered methods: empty parentheses use the defaults, texts convert to the parameters.
    EXPECT_EQ(Reflection::GetValueFromPath(row, "group.CheckActive()"), Value(false));
    EXPECT_EQ(Reflection::GetValueFromPath(row, "group.CheckUser( true )"), Value(true));
    // Without the closing parenthesis this is no call but an unknown member, so the result is the
    // group itself.
    EXPECT_EQ(Reflection::GetValueFromPath(row, "group.CheckUser(true"), Value(Pelmak::Records::RecordPtr(group)));
    // A path through an empty reference gives no value.
    const Value lonely{Pelmak::Records::RecordPtr(Row<CMABTValue>("v2"))};
    // Unlike an unknown member, an empty reference ends the path: the result is no value, not the
    // id of v2.
    EXPECT_EQ(Reflection::GetValueFromPath(lonely, "group.id"), Value{});
}

TEST(ReflectionTest, LogObjectWritesEveryPropertyWithNullForNoValue) {
    engine::LogCapture log;
    Reflection::LogObject(Row<CMABTValue>("v1"));
    EXPECT_EQ(log.Count("Id:v1"), 1);
    // An unset reference is still written, as null, and a bool is written with a capital letter.
    EXPECT_EQ(log.Count("Group:null"), 1);
    EXPECT_EQ(log.Count("Active:False"), 1);
}

}  // namespace
