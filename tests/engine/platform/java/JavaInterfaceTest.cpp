/*
 * Pins down the bridge through which the engine reaches Java: tagged values, classes looked up by
 * name, built-in classes and proxies. Java::FindClass and Java::New go through one installed
 * runtime shared by the process, so the tests that use them start with a ScopedRuntime. Values and
 * proxies are used directly and need no runtime. Failures show up as JavaException, whether from a
 * wrong kind, an unknown name or a refused constructor argument.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/java/BasicJavaClass.h"
#include "engine/platform/java/InProcessJava.h"
#include "engine/platform/java/Java.h"
#include "engine/platform/java/JavaDouble.h"
#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaHashMap.h"
#include "engine/platform/java/JavaProxy.h"

namespace engine {
namespace {

// Installs a fresh in-process runtime for one test, and puts the previous one back.
struct ScopedRuntime {
  std::shared_ptr<InProcessJava> runtime = std::make_shared<InProcessJava>();
  // Install hands back the runtime it replaces. This member must stay below runtime, since members
  // are initialised in declaration order and the new runtime has to exist before it is installed.
  std::shared_ptr<JavaRuntime> previous = Java::Install(runtime);
  ~ScopedRuntime() { Java::Install(previous); }
};

TEST(JavaValueTest, EachKindReadsOnlyAsItself) {
  EXPECT_TRUE(JavaValue().IsNull());
  EXPECT_EQ(JavaValue::Int(7).AsInt(), 7);
  EXPECT_EQ(JavaValue::Long(7).AsLong(), 7);
  EXPECT_EQ(JavaValue::Boolean(true).AsBoolean(), true);
  EXPECT_EQ(JavaValue::Double(2.5).AsDouble(), 2.5);
  EXPECT_EQ(JavaValue::String("a").AsString(), "a");
  EXPECT_EQ(JavaValue::ByteArray({1, 2}).AsBytes().size(), 2u);
  EXPECT_TRUE(JavaValue::Object(nullptr).IsNull()) << "a null reference is the null value";
  // There is no conversion between kinds, even where the number would fit: an Int 7 cannot be read
  // as a Long, nor the reverse.
  EXPECT_THROW((void)JavaValue::Int(7).AsLong(), JavaException);
  EXPECT_THROW((void)JavaValue::Long(7).AsInt(), JavaException);
  EXPECT_THROW((void)JavaValue().AsString(), JavaException);
  // The lenient reader turns null into an empty string, where AsString throws.
  EXPECT_EQ(JavaValue().StringOrEmpty(), "");
}

TEST(JavaTest, ClassesAreFoundByNameAndUnknownOnesRefused) {
  ScopedRuntime scope;
  auto host = std::make_shared<BasicJavaClass>("com.example.Host");
  host->statics().Define("twice", [](const JavaArgs& args) { return JavaValue::Int(args.at(0).AsInt() * 2); });
  scope.runtime->Register(host);
  EXPECT_EQ(Java::FindClass("com.example.Host")->CallStatic("twice", {JavaValue::Int(21)}).AsInt(), 42);
  EXPECT_THROW(Java::FindClass("com.example.Host")->CallStatic("thrice", {}), JavaException);
  EXPECT_THROW(Java::FindClass("com.example.Missing"), JavaException);
  EXPECT_THROW(Java::New("com.example.Host", {}), JavaException) << "no constructor";
  // The scope still owns the runtime and its registered class, so the lookup fails only because
  // nothing is installed. The scope's destructor then restores the earlier runtime as usual.
  Java::Install(nullptr);
  EXPECT_THROW(Java::FindClass("com.example.Host"), JavaException) << "no runtime installed";
}

TEST(JavaTest, HashMapsAndDoublesAreBuiltIn) {
  ScopedRuntime scope;
  const JavaObjectRef map = Java::New("java.util.HashMap", {JavaValue::Int(2)});
  EXPECT_TRUE(map->Call("put", {JavaValue::String("a"), JavaValue::String("1")}).IsNull());
  // put returns the value it displaced: null for a new key, then "1" here. The key is reused, so
  // adding "b" brings the size to 2, not 3.
  EXPECT_EQ(map->Call("put", {JavaValue::String("a"), JavaValue::String("2")}).AsString(), "1");
  map->Call("put", {JavaValue::String("b"), JavaValue::Object(Java::New("java.lang.Double", {JavaValue::String("2.5")}))});
  EXPECT_EQ(map->Call("size", {}).AsInt(), 2);
  const JavaHashMap* typed = JavaHashMap::From(JavaValue::Object(map));
  ASSERT_NE(typed, nullptr);
  // Replacing the value of "a" kept its place, so it is still entry 0 and "b" is entry 1.
  EXPECT_EQ(typed->entries()[0].second.AsString(), "2");
  EXPECT_EQ(JavaDouble::From(typed->entries()[1].second), 2.5);
  EXPECT_THROW(Java::New("java.lang.Double", {JavaValue::String("True")}), JavaException) << "NumberFormatException";
  EXPECT_THROW(Java::New("java.util.HashMap", {JavaValue::Int(-1)}), JavaException);
}

TEST(JavaProxyTest, TheHostCallsItThroughTheInterfaceNamedAtRunTime) {
  struct Echo : JavaProxy {
    using JavaProxy::JavaProxy;
    // Call on the proxy ends up here with the method's name as text, so one override serves
    // whatever methods the interface has.
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
      return JavaValue::String(std::string(method) + ":" + args.at(0).AsString());
    }
  };
  const JavaObjectRef proxy = std::make_shared<Echo>("com.example.Listener");
  EXPECT_EQ(proxy->ClassName(), "com.example.Listener");
  EXPECT_EQ(proxy->Call("onEvent", {JavaValue::String("x")}).AsString(), "onEvent:x");
}

}  // namespace
}  // namespace engine
