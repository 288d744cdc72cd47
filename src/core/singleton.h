#pragma once

/// Destroys every singleton, the youngest first, so that the next use of each starts afresh.
void destroyAllSingletons();

/// What lets singletons of every type be destroyed together.
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase();

protected:
    SingletonBase() = default;

    /// Hands a fully constructed instance over to `destroyAllSingletons`.
    static void enlist(SingletonBase* instance);
};

/// Base of the managers, loaders and progress objects: one instance, made at first use. Main thread only.
///
/// The instance is known before `T`'s constructor runs, so that constructor may call code that asks for it again.
template <typename T>
class Singleton : public SingletonBase {
public:
    static T* getInstance() {
        if (!_instance) enlist(new T);
        return static_cast<T*>(_instance);
    }

    static bool hasInstance() { return _instance != nullptr; }
    static void destroyInstance() { delete _instance; }

protected:
    Singleton() { _instance = this; }
    ~Singleton() override { _instance = nullptr; }

private:
    static inline Singleton* _instance = nullptr;
};
