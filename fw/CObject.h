#pragma once
// CObject: base of the framework's serialisable classes, with a run-time class record that
// names the class, gives its base and, for dynamically creatable classes, makes new objects.
//
// A class declares its record inside its body and defines it in its .cpp file:
//     class CFolder : public CObject {
//         DECLARE_SERIAL(CFolder)               // or DECLARE_DYNAMIC / DECLARE_DYNCREATE
//     public: ...
//     };
//     IMPLEMENT_SERIAL(CFolder, CObject, 1)      // or IMPLEMENT_DYNAMIC / IMPLEMENT_DYNCREATE
// The DECLARE_ macros leave the class body in public access.

#include <windows.h>

class CArchive;
class CObject;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF for classes without a schema number
    CObject* (*m_pfnCreateObject)();      // null when the class is not dynamically creatable
    const CRuntimeClass* m_pBaseClass;    // null for CObject

    CObject* CreateObject() const;        // a new object, or null when not creatable
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)                                                                   \
public:                                                                                        \
    static const CRuntimeClass class##cls;                                                     \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls)                                                                 \
    DECLARE_DYNAMIC(cls)                                                                       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)

#define ORB_IMPLEMENT_RUNTIMECLASS(cls, base, schema, factory)                                 \
    const CRuntimeClass cls::class##cls = {#cls, static_cast<int>(sizeof(cls)), schema, factory, \
                                           RUNTIME_CLASS(base)};                               \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

#define IMPLEMENT_DYNAMIC(cls, base) ORB_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                                                         \
    CObject* cls::CreateObject() { return new cls; }                                           \
    ORB_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, cls::CreateObject)

#define IMPLEMENT_SERIAL(cls, base, schema)                                                    \
    CObject* cls::CreateObject() { return new cls; }                                           \
    ORB_IMPLEMENT_RUNTIMECLASS(cls, base, schema, cls::CreateObject)
