/*
 * Stores, loads and copies a mouse activation. Loading must read the fields in the order and types
 * storing wrote them, or archives already written would be misread.
 */
#include "model/MouseActiveItem.h"

#include "fw/CArchive.h"

IMPLEMENT_SERIAL(CMouseActiveItem, CObject, 1)

void CMouseActiveItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_disabled << m_direction << m_button << m_keys << m_application;
        return;
    }
    ar >> m_disabled >> m_direction >> m_button >> m_keys >> m_application;
}

void CMouseActiveItem::CopyFrom(const CMouseActiveItem& other)
{
    m_disabled = other.m_disabled;
    m_direction = other.m_direction;
    m_button = other.m_button;
    m_keys = other.m_keys;
    m_application = other.m_application;
}
