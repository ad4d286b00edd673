/*
 * Parses a table on first use and then serves it from memory, with an index from key to row
 * position. Loaded records are not replaced, so those positions stay valid.
 */
#include "game/config/TableManager.h"

#include "game/config/TableParser.h"

const RecordList* TableManager::Load()
{
    if (!Open())
        return nullptr;
    if (m_records)
        return &*m_records;
    m_records = TableParser::Parse(GetTableType(), GetTableName());
    BuildIndex();
    return m_records ? &*m_records : nullptr;
}

void TableManager::BuildIndex()
{
    if (!m_records)
        return;
    // Starting from a fresh map keeps keys of an earlier build out.
    m_index.emplace();
    m_index->reserve(m_records->size());
    for (size_t i = 0; i < m_records->size(); ++i)
        (*m_index)[(*m_records)[i]->Key()] = i;
}

const TableRecord* TableManager::Get(int key)
{
    if (!Open())
        return nullptr;
    if (!m_records)
        Load();
    // BuildIndex can be overridden, so records may be present without an index.
    if (!m_records || !m_index)
        return nullptr;
    const auto found = m_index->find(key);
    return found == m_index->end() ? nullptr : (*m_records)[found->second].get();
}
