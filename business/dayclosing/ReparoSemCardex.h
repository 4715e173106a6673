#pragma once

#include "Enumeracoes.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class BOCardex;
class BOSistema;
namespace db {
class Recordset;
}

// The repair of the day's stock-document items that have no ledger entry:
// each gets its entry and its link in one transaction (a running one is
// joined), so a link that fails leaves no entry behind for the next run to
// write again; an item dated before the company's stock-control start, for
// which the ledger writes nothing, keeps no link either.
class ReparoSemCardex {
public:
    // What one kind of item makes its entry of: the row's columns, the
    // movement, whose company it is, its document name and the link back.
    struct Especie {
        QString produto;
        QString data;
        QString quantidade;
        QString unitario;
        No_TipoEstoqueEnum tipo;
        bool empresaDoSistema;  // otherwise the row's own company
        bool comSisTubulacao;   // the row's pipe system, when it has one
        std::function<QString(const db::Recordset&)> documento;
        // Reads the row's item and stores the entry's key in it.
        std::function<void(const db::Recordset&, int32_t Cd_LancamentoCardex)> ligar;
    };

    // Every step brackets the connection under `rotulo`.
    ReparoSemCardex(BOSistema& sistema, QString rotulo);
    ~ReparoSemCardex();
    ReparoSemCardex(const ReparoSemCardex&) = delete;
    ReparoSemCardex& operator=(const ReparoSemCardex&) = delete;

    // The rows of `itens`, repaired in their order; an error stops the walk
    // with the failing item untouched.
    void reparar(const std::function<db::Recordset()>& itens, const Especie& especie);

private:
    void repararItem(const db::Recordset& linha, const Especie& especie);

    BOSistema& m_sistema;
    QString m_rotulo;
    std::unique_ptr<BOCardex> m_cardex;
};
