#pragma once

#include "BancoComCatalogo.h"

#include <QList>

// A chart of accounts kept in table `tabela` (its code in Cd_`tabela`),
// read through the data-access class D: rows set down with their three
// levels, and the codes rsContas() gives back in its order.
template <class D>
class PlanoDeContasNoBanco : public BancoComDAL<D> {
protected:
    PlanoDeContasNoBanco(QString tabela, QString colunaDoNome)
        : m_tabela(std::move(tabela)), m_colunaDoNome(std::move(colunaDoNome))
    {
    }

    // 0 levels go in as Null, as the record's copy writes them; so does a
    // null name.
    void inserir(int32_t empresa, int32_t conta, int n1, int n2, int n3, const char* nome)
    {
        const auto nivel = [](int n) { return n ? QString::number(n) : QStringLiteral("NULL"); };
        const QString literal = nome ? QStringLiteral("'%1'").arg(QLatin1String(nome)) : QStringLiteral("NULL");
        this->executar(QStringLiteral("INSERT INTO %1 (Cd_PessoaUsuaria, %2, Cd_Nivel1, Cd_Nivel2, Cd_Nivel3, %3) "
                                      "VALUES (%4, %5, %6, %7, %8, %9)")
                           .arg(m_tabela, colunaDoCodigo(), m_colunaDoNome)
                           .arg(empresa)
                           .arg(conta)
                           .arg(n1)
                           .arg(nivel(n2), nivel(n3), literal));
    }

    QList<int32_t> contas()
    {
        db::Recordset rs = this->dal.rsContas();
        QList<int32_t> lidas;
        for (; !rs.Eof(); rs.MoveNext())
            lidas << rs.valor(colunaDoCodigo()).paraLong();
        return lidas;
    }

private:
    QString colunaDoCodigo() const { return QStringLiteral("Cd_") + m_tabela; }

    QString m_tabela;
    QString m_colunaDoNome;
};
