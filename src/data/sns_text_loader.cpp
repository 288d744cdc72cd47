#include "data/sns_text_loader.h"

#include "data/table.h"

SnsTextLoader::SnsTextLoader() {
    loadDogData();
}

void SnsTextLoader::loadDogData() {
    parseDogData(table::File("_snstext.json").rows());
}

void SnsTextLoader::parseDogData(const Json& rows) {
    table::parse(rows, captions_);
}

std::shared_ptr<SnsTextBundle> SnsTextLoader::getSnsTextBundleKey(const std::string& keycode) const {
    return table::find(captions_, keycode);
}

std::shared_ptr<SnsTextBundle> SnsTextLoader::getSnsTextBundle(int place) const {
    return table::at(captions_, place - 1LL);
}

int SnsTextLoader::getSnsTextCount() const {
    return static_cast<int>(captions_.size());
}
