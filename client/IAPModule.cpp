/*
 * Builds the product catalogue and collects the store's prices for it. Init registers the price
 * listener; Ready fills Products from the shipped list or else from the service, and TellHost then
 * gives the host the store IDs. Prices come back as an event to OnPrices, which filters them
 * against Products and writes them into the configuration's native layer. LocalPrice hands that
 * same configuration to the product.
 */
#include "client/IAPModule.h"

#include <algorithm>
#include <exception>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/NativeModule.h"
#include "client/PexaCenter.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace GameClient {

using foundation::JArray;
using foundation::JObject;
using foundation::JRef;
using foundation::JToken;

namespace {

// Entries that are not JSON objects are skipped without a log line, so the result can be shorter
// than the list.
std::vector<PexaPayOrder> Orders(const JArray& list) {
  std::vector<PexaPayOrder> orders;
  for (int i = 0; i < list.Count(); ++i)
    if (const JRef<JObject> entry = list[i]->GetObject()) orders.push_back(PexaPayOrder::FromJson(*entry));
  return orders;
}

}  // namespace

void IAPModule::Init(std::function<void()> cb) {
  // The handler is kept in a member so that Destroy can give RemoveEvent the same one that was
  // registered.
  _onPrices = NativeDelegate::Events::MakeHandler([this](JRef<JObject> prices) { OnPrices(prices); });
  _client.Native->RegisterEvent(Defines::IAPUpdateEvent, _onPrices);
  if (cb) cb();
}

void IAPModule::Ready() {
  // TellHost goes in as the callback because the service may answer after UpdateProducts has
  // returned, when Products would not be filled yet.
  UpdateProducts([this] { TellHost(); });
}

void IAPModule::Destroy() {
  // A client destroyed early may never have run Init, and then there is no handler to remove.
  if (_client.Native != nullptr && _onPrices) _client.Native->RemoveEvent(Defines::IAPUpdateEvent, _onPrices);
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
  const engine::Resources::Content shipped = engine::Resources::Load(kOfflineList, engine::Resources::Type::Text);
  // A shipped list with any content settles the matter: if it is not an array, the catalogue
  // becomes empty and the service is still not asked. Only a missing or empty asset leads to the
  // request below.
  if (shipped && !shipped->empty()) {
    const JRef<JToken> list = JToken::OptParse(*shipped, JRef<JToken>());
    if (!list || !list->IsArray()) engine::Log::Warning("the product list \"", kOfflineList, "\" is not a JSON array");
    SetProducts(list && list->IsArray() ? Orders(*list->AsArray()) : std::vector<PexaPayOrder>{});
    if (cb) cb();
    return;
  }
  JRef<JObject> params = JObject::New();
  params->Add("appId", _client.Config->PexaAppID);
  params->Add("pkgType", _client.Native->GetPkgType());
  params->Add("udid", _client.Native->GetDeviceID());
  params->Add("uid", PexaCenter::CurUid());
  PexaCenter::RequestAPI("Order.GetList", params,
                         [this, cb = std::move(cb)](const std::string& error, const std::string& errorText,
                                                    const JRef<JToken>& payload) {
                           if (!error.empty() || !errorText.empty())
                             engine::Log::Warning("[IAP] the catalogue could not be had: ", error, errorText);
                           // A failed request or an answer that is not an array empties the
                           // catalogue and does not keep the earlier products; cb runs in either
                           // case, so a waiting caller is not left hanging.
                           const bool list = error.empty() && errorText.empty() && payload && payload->IsArray();
                           SetProducts(list ? Orders(*payload->AsArray()) : std::vector<PexaPayOrder>{});
                           if (cb) cb();
                         });
}

// A second product with the same ID is a broken catalogue: it is logged and the first kept.
void IAPModule::SetProducts(const std::vector<PexaPayOrder>& orders) {
  // This destroys the old products, so pointers from an earlier GetProductList must not be used
  // afterwards.
  Products.clear();
  for (const PexaPayOrder& order : orders)
    if (!Products.try_emplace(order.ID, order, *_client.Config).second)
      engine::Log::Error("[IAP] the catalogue has product ", order.ID, " twice; the first is kept");
}

std::vector<const IAPProduct*> IAPModule::GetProductList() const {
  std::vector<const IAPProduct*> list;
  for (const auto& [id, product] : Products) list.push_back(&product);
  // The stable sort keeps products of equal OrderIndex in the order of Products: indexes 2, 1, 1
  // come out as second, third, first.
  std::stable_sort(list.begin(), list.end(), [](const IAPProduct* a, const IAPProduct* b) { return a->OrderIndex < b->OrderIndex; });
  return list;
}

std::string IAPModule::LocalPrice(const IAPProduct& product) const { return product.LocalPrice(*_client.Config); }

void IAPModule::TellHost() {
  JRef<JObject> types = JObject::New();
  // Products without a StoreID are left out, since OnPrices could not match a price to them later.
  for (const auto& [id, product] : Products)
    if (!product.StoreID.empty()) types->Add(product.StoreID, static_cast<int>(product.Type));
  // TellHost can run inside Ready, where an exception let through could stop Client::Finish before
  // the remaining modules are told.
  try {
    _client.Native->UpdatePrice(types);
  } catch (const std::exception& e) {
    engine::Log::Warning("[IAP] the host was not told the products: ", e.what());
  }
}

void IAPModule::OnPrices(const JRef<JObject>& prices) {
  if (!prices) {
    engine::Log::Warning("[IAP] the store's prices are not a JSON object; none are taken");
    return;
  }
  JRef<JObject> known = JObject::New();
  // Each price is judged on its own, so one unknown ID or wrong type costs only that entry and the
  // others are still taken.
  for (const std::string& storeID : prices->Keys()) {
    const bool inCatalogue = std::any_of(Products.begin(), Products.end(),
                                         [&](const auto& entry) { return entry.second.StoreID == storeID; });
    const JRef<JToken> price = (*prices)[storeID];
    if (!inCatalogue || !price->IsString())
      engine::Log::Warning("[IAP] the store's price for ", engine::Log::Quote(storeID),
                           inCatalogue ? " is not a text; it is left out" : " names no product of the catalogue; it is left out");
    else
      known->Add(storeID, price->Copy());
  }
  // Starts from the prices the configuration gives now, so a partial answer adds to them: "1" held
  // for one product and "2" new for another leave both. The copy keeps the merge from changing the
  // layer the object came from.
  JRef<JObject> merged = (*_client.Config)["IAPPrice"]->GetObject();
  merged = merged ? merged->Copy()->AsObject() : JObject::New();
  merged->Merge(*known);
  JRef<JObject> layer = JObject::New();
  layer->Add("IAPPrice", merged);
  // This also recomputes the derived settings and raises OnChange, even when no price was
  // accepted.
  _client.Config->UpdateNativeConfig(layer);
  engine::Log::Info("[IAP] store prices for ", known->Count(), " of ", Products.size(), " products");
}

}  // namespace GameClient
