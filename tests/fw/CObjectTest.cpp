/*
 * Tests the run-time class records behind CObject with a small family: a base class, a
 * serializable class and one that can only be created. The macros give each class a record that
 * links to the record of its base. IsKindOf walks that chain, CreateObject builds an object from a
 * record, and Serialize is reached through the virtual call on a CObject.
 */
#include "fw/CArchive.h"
#include "fw/CMemFile.h"
#include "fw/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Declared with type information only, so its record cannot create objects.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape {
    DECLARE_SERIAL(CCircle)

public:
    // One method serves both directions, so both branches must handle the same fields in the same
    // order.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_radius;
        else
            ar >> m_radius;
    }
    int m_radius = 0;
};

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_SERIAL(CCircle, CShape, 1)
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(CObject, RuntimeClassRecords)
{
    const CRuntimeClass* circle = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ("CCircle", circle->m_lpszClassName);
    EXPECT_EQ(static_cast<int>(sizeof(CCircle)), circle->m_nObjectSize);
    EXPECT_EQ(1u, circle->m_wSchema);
    // Classes without serialization carry 0xFFFF in place of a schema number.
    EXPECT_EQ(0xFFFFu, RUNTIME_CLASS(CSquare)->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(CShape), circle->m_pBaseClass);
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(CShape)->m_pBaseClass);
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
}

TEST(CObject, IsKindOfFollowsTheBaseChain)
{
    CCircle circle;
    const CObject& object = circle;
    EXPECT_EQ(RUNTIME_CLASS(CCircle), object.GetRuntimeClass());
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    // A sibling with the same base is not in the chain.
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CSquare)));
}

TEST(CObject, OnlyCreatableClassesMakeObjects)
{
    // The caller owns the created object, hence the unique_ptr.
    std::unique_ptr<CObject> square(RUNTIME_CLASS(CSquare)->CreateObject());
    ASSERT_NE(nullptr, square);
    EXPECT_EQ(RUNTIME_CLASS(CSquare), square->GetRuntimeClass());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->CreateObject());
}

TEST(CObject, SerializeDispatchesToTheClass)
{
    CMemFile memory;
    std::unique_ptr<CObject> written(RUNTIME_CLASS(CCircle)->CreateObject());
    static_cast<CCircle*>(written.get())->m_radius = 42;
    {
        CArchive ar(&memory, CArchive::store);
        written->Serialize(ar);
    }
    // The block above ended the storing archive, which flushed it. The file position is now behind
    // the data and must go back before loading.
    memory.SeekToBegin();
    CCircle read;
    CArchive ar(&memory, CArchive::load);
    static_cast<CObject&>(read).Serialize(ar);
    EXPECT_EQ(42, read.m_radius);
}

} // namespace
