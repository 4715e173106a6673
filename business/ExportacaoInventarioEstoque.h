#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <limits>

class Andamento;
class BOSistema;
class DALEmpresaUsuaria;
class Planilha;
namespace db {
class Recordset;
}

// The stock-count workbook of a day's consolidated stock (already built):
// on the count sheet (first) one row per listed product from row 3 with
// its group, hidden code, description, an empty column D for the count,
// the system stock, hidden cost and total, and the difference formula; on
// the control sheet (second, protected) a copy of group, code, description
// and system stock that the import checks the count sheet against. Saved
// as "<shared folder>\Inventario\yyyy-mm-dd hh-nn-ss.xlsx", the folder made
// when missing; one that cannot be made is said so, naming it.
class ExportacaoInventarioEstoque {
public:
    static const QString Rotulo;

    // A bound other than its default switches its filter on; bounds included.
    struct Selecao {
        int32_t Cd_ProdutoInicial = 0;
        int32_t Cd_ProdutoFinal = std::numeric_limits<int32_t>::max();
        int16_t Cd_GrupoProdutoInicial = 0;
        int16_t Cd_GrupoProdutoFinal = std::numeric_limits<int16_t>::max();

        bool aceita(int32_t Cd_Produto, int32_t Cd_GrupoProduto) const;
    };

    ExportacaoInventarioEstoque(BOSistema& sistema, DALEmpresaUsuaria& dal, Andamento& ObAndamento);

    // The full path of the saved workbook. The control sheet is protected
    // with the station's setting Ds_SenhaProtecaoInventario.
    QString exportar(const QDateTime& Dt_Referencia, const Selecao& selecao);

private:
    static void escreverCabecalhos(Planilha& contagem, Planilha& controle, const QDateTime& momento);
    static void escreverLinha(Planilha& contagem, Planilha& controle, int linha, const db::Recordset& estoque);

    BOSistema& m_sistema;
    DALEmpresaUsuaria& m_dal;
    Andamento& m_andamento;
};
