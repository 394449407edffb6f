/*
 * Fills one product's card with its price, best-value marks and one row per reward, and turns a
 * press on the buy button into `Clicked`. `SetContext` comes first, since `Id` and `OnPressed`
 * read the context.
 */
#include "player/store/impl/store_bundle.hpp"

#include "player/store/impl/store_item.hpp"
#include "ui/controls/loading_spinner_button.hpp"

namespace kelmora {

void StoreBundle::SetContext(std::shared_ptr<StoreBundleContext> context) {
    _context = std::move(context);
    _buyButton->SetButtonText(_context->LocalizedPrice);
    for (const Ref<Node>& mark : _bestValueObjects) {
        mark->SetActive(_context->BestValue);
    }
    for (const IxProductBundleItem& item : _context->Rewards) {
        _storeItemTemplate->Instantiate<StoreItem>(_container)->SetContext(std::make_shared<StoreItemContext>(item));
    }
}

void StoreBundle::TryAgainClicked(const std::string& id) {
    // The signal reaches every bundle on the shelf, so the others drop out here.
    if (id == Id()) {
        OnPressed();
    }
}

void StoreBundle::OnEnable() {
    _buyButton->onClick.Add(this, &StoreBundle::OnPressed);
}

void StoreBundle::OnDisable() {
    _buyButton->onClick.RemoveAll(this);
}

void StoreBundle::OnPressed() {
    // Spins before the signal, since a listener may stop the spinner inside the call.
    _buyButton->StartLoading();
    _context->Clicked.Raise(Id());
}

} // namespace kelmora
