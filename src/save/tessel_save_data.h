#pragma once

#include <memory>
#include <string>

#include "core/json.h"
#include "progress/save_data_type.h"

/// A save record: the JSON image of one kind of player data. It holds no state of the game, only its document, and
/// lives for one save or load. The document is `{"<object name>": {<the record's members>}}`.
class TesselSaveData : public JsonDocument {
public:
    virtual ~TesselSaveData() = default;

    virtual std::string getObjectName() const = 0;

    /// Hands the document to the game; one without the record's object changes nothing.
    virtual void load();

    /// Replaces the document with the image of the game as it stands.
    virtual void save();

    /// Replaces the document with an image that has no members.
    void saveNullData();

    /// Gives the game the defaults of a player without a readable file.
    virtual void initialize() {}

    /// Reads the record's members. `parent` can be of any type, and so can each member.
    virtual void loadByParent(const Json& parent) = 0;

    /// Adds the record's members, in their fixed order, to an empty object.
    virtual void saveByParent(Json& parent) const = 0;

    /// The object that `saveByParent` fills.
    Json makeObject() const;

protected:
    void setRoot(Json root) { Json::operator=(std::move(root)); }

    /// Early saves kept the stroll record under the name of the upgrade record.
    static bool isMisnamedStroll(const Json::Member& member);
};

/// A fresh record of that kind; empty for a number that is no kind.
std::shared_ptr<TesselSaveData> createSaveByType(SaveDataType type);

/// Empty for a kind without a file.
std::string getSaveFileName(SaveDataType type);

/// The kind of a kind's backup. Not every kind has one: its file name is then empty.
SaveDataType getBackUpType(SaveDataType type);
