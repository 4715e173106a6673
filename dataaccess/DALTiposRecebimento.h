#pragma once

#include <memory>

class VOSistema;
namespace db {
class Recordset;
}

// Every receipt type at once, for the screens that keep the types whose
// flags suit them.
class DALTiposRecebimento {
public:
    DALTiposRecebimento();
    ~DALTiposRecebimento();
    DALTiposRecebimento(const DALTiposRecebimento&) = delete;
    DALTiposRecebimento& operator=(const DALTiposRecebimento&) = delete;

    VOSistema* ObVOSistema() const { return m_sistema; }
    // Not owned; must be set before ConsultarTodasRs.
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

    // Every type, by name, detached from the connection the caller opened:
    // it stays readable after the connection closes and does not follow later
    // changes. Held until the next call or the object's end.
    db::Recordset& ConsultarTodasRs();

private:
    VOSistema* m_sistema = nullptr;
    std::unique_ptr<db::Recordset> m_rs;
};
