// The client's purchases bridge: the product catalogue (the shipped "OfflineIAP" list, else
// the service platform's "Order.GetList"), told to the host as store IDs and product
// types, and the store's price texts from the host's "IAP.Update" kept in the client
// configuration under "IAPPrice". No screen of the game sells anything yet.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "client/BaseModule.h"
#include "client/IAPProduct.h"
#include "client/NativeDelegate.h"

namespace GameClient {

class Client;

class IAPModule : public BaseModule {
 public:
  static constexpr const char* kOfflineList = "OfflineIAP";

  explicit IAPModule(Client& client) : _client(client) {}

  void Init(std::function<void()> cb) override;
  // Loads the catalogue, then tells the host the store products.
  void Ready() override;
  void Destroy() override;

  void UpdateProducts(std::function<void()> cb);
  // Every product, by OrderIndex.
  std::vector<const IAPProduct*> GetProductList() const;
  std::string LocalPrice(const IAPProduct& product) const;

  // The host's prices: only those of products in the catalogue are kept.
  void OnPrices(const foundation::JRef<foundation::JObject>& prices);

  std::map<int, IAPProduct> Products;

 private:
  void SetProducts(const std::vector<PexaPayOrder>& orders);
  void TellHost();
  Client& _client;
  NativeDelegate::EventHandler _onPrices;
};

}  // namespace GameClient
