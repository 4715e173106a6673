/*
 * Builds SQL literals for dates and inserts coupon, item and product rows through one shared
 * insert routine, so a test can set its data without the data access class it checks. The date
 * helpers return text that goes unchanged into a column list, and that list becomes an INSERT run
 * by the inherited executar. An item carries the same company, printer, number and issue date as
 * its coupon, so both calls must be given the same values.
 */
#pragma once

#include "BancoComCatalogo.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Data.h"

#include <QStringList>
#include <utility>

// Coupon rows written straight into the test database, so that the data
// access under test only reads what a test set down. Every value is a SQL
// literal; a column left out takes its default (Null, or 0 for the flags).
namespace teste {

using Colunas = QList<std::pair<QString, QString>>;

inline Currency reais(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}
inline QString dia(int d, int m = 3, int a = 2009)
{
    return DALModulo::DateSemHoraToSql(Data::civil(QDate(a, m, d), QTime(0, 0)));
}
// The quotes are part of the result: diaHora(5, "10:30:00") gives '2009-03-05 10:30:00', ready to
// stand as a column value.
inline QString diaHora(int d, const char* hora, int m = 3, int a = 2009)
{
    return QStringLiteral("'%1 %2'").arg(QDate(a, m, d).toString(Qt::ISODate), QLatin1String(hora));
}
// The same midnight as dia, but as a value to compare with a field that was read, not as SQL text.
inline QDateTime data(int d, int m = 3, int a = 2009)
{
    return Data::civil(QDate(a, m, d), QTime(0, 0));
}

template <class D>
class CuponsNoBanco : public BancoComDAL<D> {
protected:
    void inserir(const QString& tabela, const Colunas& colunas)
    {
        QStringList nomes;
        QStringList valores;
        for (const auto& [nome, valor] : colunas) {
            nomes << nome;
            valores << valor;
        }
        // The three texts are replaced in one pass, so a percent sign inside a value is not taken
        // for a marker. Names and values are joined in list order and must stay paired.
        this->executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }

    // A coupon of company 1 issued on `emissao`, moved on `movimento`
    // (the issue day when empty), with its other columns.
    void cupom(int impressora, int numero, const QString& emissao, Colunas outras = {},
               const QString& movimento = {})
    {
        Colunas c{{"Cd_PessoaUsuaria", "1"},
                  {"No_Impressora", QString::number(impressora)},
                  {"No_CupomFiscal", QString::number(numero)},
                  {"Dt_Emissao", emissao},
                  {"Dt_Movimento", movimento.isEmpty() ? emissao : movimento}};
        // The other columns are appended, not merged: naming one already set above would list it
        // twice in the INSERT.
        inserir(QStringLiteral("CupomFiscal"), c + outras);
    }

    void item(int impressora, int numero, const QString& emissao, int noItem, int produto, const char* quantidade,
              const char* unitario, Colunas outras = {})
    {
        Colunas c{{"Cd_PessoaUsuaria", "1"},
                  {"No_Impressora", QString::number(impressora)},
                  {"No_CupomFiscal", QString::number(numero)},
                  {"Dt_Emissao", emissao},
                  {"No_Item", QString::number(noItem)},
                  {"Cd_Produto", QString::number(produto)},
                  {"Qt_Unidade", QLatin1String(quantidade)},
                  {"Vl_UnitVenda", QLatin1String(unitario)}};
        inserir(QStringLiteral("ItemCupomFiscal"), c + outras);
    }

    void produto(int codigo, const char* nome, int tipo, bool bomba = false)
    {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "1"},
                                            {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                            {"No_Tipo", QString::number(tipo)},
                                            {"Fl_VendBomba", bomba ? "1" : "0"}});
    }

    // The argument starts at the table name, as in "CupomFiscal WHERE No_Impressora = 1", because
    // it follows FROM directly.
    int contar(const QString& sqlWhere)
    {
        return this->ler(QStringLiteral("SELECT COUNT(*) AS N FROM ") + sqlWhere, QStringLiteral("N")).paraLong();
    }
};

}  // namespace teste
