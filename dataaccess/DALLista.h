#pragma once

#include "ErrosQuintor.h"

#include <cstdint>
#include <memory>

class ObjetoValor;
class QString;
class VOSistema;
namespace db {
class Recordset;
}

// Base of the list classes that hand a screen every row of a query at once:
// the system record they read through, and the record set of the last call,
// held until the next call or the object's end.
class DALLista {
public:
    DALLista(const DALLista&) = delete;
    DALLista& operator=(const DALLista&) = delete;

    VOSistema* ObVOSistema() const { return m_sistema; }
    // Not owned; must be set before the list is read.
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

protected:
    DALLista();
    ~DALLista();

    // Runs `abrir` (VOSistema& -> std::unique_ptr<db::Recordset>) under the
    // member's error handler and keeps its record set; a failed call leaves
    // none, and an unset system record fails with 91.
    template <class F>
    db::Recordset& consultar(const char* classe, const char* membro, F&& abrir)
    {
        m_rs.reset();
        return protegerMembroDAL(m_sistema, classe, membro, [&]() -> db::Recordset& {
            m_rs = abrir(sistemaDefinido());
            return *m_rs;
        });
    }

    // Every row of the table for the system record's user company, ordered
    // by the column, open on the caller's connection with the settings'
    // cursor and lock types; `filtro` is a fresh record of the table.
    db::Recordset& consultarDaEmpresa(const char* classe, const char* membro, ObjetoValor&& filtro,
                                      const QString& tabela, const QString& ordem);

    // The code of the system record's user company; 91 when it holds none.
    static int32_t empresaDefinida(const VOSistema& sistema);

private:
    VOSistema& sistemaDefinido() const;

    VOSistema* m_sistema = nullptr;
    std::unique_ptr<db::Recordset> m_rs;
};
