#include "MapaVendaCombustivel.h"

#include "FormatoBR.h"
#include "PastaDeTrabalho.h"
#include "Recordset.h"

#include <QDateTime>
#include <array>

namespace {

constexpr int primeiraLinha = 4;  // day 1
constexpr int ultimaLinha = 34;   // day 31

struct Folha {
    const char* titulo;
    const char* campo;  // the sale record's value of the sheet
};
constexpr std::array<Folha, 3> folhas{{{"MAPA DE VENDA", "Qt_Unidade"},
                                       {"VENDAS EM VALOR", "Vl_TotalVenda"},
                                       {"CUSTO", "Vl_TotalCusto"}}};

struct Combustivel {
    const char* cabecalho;
    int32_t Cd_Produto;
};
// Columns B to E, by the fixed product codes of the station's fuels.
constexpr std::array<Combustivel, 4> combustiveis{{{"G.COMUM", 3}, {"G.ADITIV", 4}, {"ALCOOL", 5}, {"DIESEL", 1}}};

// The fuel's column, 0 for a product that has none.
int colunaDe(int32_t Cd_Produto)
{
    for (size_t i = 0; i < combustiveis.size(); ++i)
        if (combustiveis[i].Cd_Produto == Cd_Produto)
            return int(i) + 2;
    return 0;
}

void escreverCabecalho(Planilha& planilha, const QString& titulo, const Folha& folha)
{
    planilha.definirValor(QStringLiteral("A1"), titulo);
    planilha.definirValor(QStringLiteral("A2"), QString::fromUtf8(folha.titulo));
    planilha.definirValor(QStringLiteral("A3"), QStringLiteral("DIA"));
    for (size_t i = 0; i < combustiveis.size(); ++i)
        planilha.definirValor(3, int(i) + 2, QString::fromUtf8(combustiveis[i].cabecalho));
    planilha.definirValor(QStringLiteral("F3"), QStringLiteral("TOTAL"));
}

}  // namespace

void MapaVendaCombustivel::preencher(PastaDeTrabalho& pasta, const QString& Nm_Fantasia, const QDateTime& Dt_Inicial,
                                     db::Recordset& vendasPorDia)
{
    pasta.ativar(1);
    const QString titulo = Nm_Fantasia.trimmed() + QStringLiteral(" - ") + FormatoBR::data(Dt_Inicial, QStringLiteral("mmmm/yyyy"));
    for (size_t f = 0; f < folhas.size(); ++f)
        escreverCabecalho(pasta.planilha(int(f) + 1), titulo, folhas[f]);
    for (int linha = primeiraLinha; linha <= ultimaLinha; ++linha)
        for (size_t f = 0; f < folhas.size(); ++f)
            for (size_t c = 0; c < combustiveis.size(); ++c)
                pasta.planilha(int(f) + 1).definirValor(linha, int(c) + 2, 0.0);

    // In the order the query gives: of two records of one cell the last stays.
    for (; !vendasPorDia.Eof(); vendasPorDia.MoveNext()) {
        const int coluna = colunaDe(vendasPorDia.valor(QStringLiteral("Cd_Produto")).paraLong());
        const int dia = vendasPorDia.valor(QStringLiteral("Dt_Emissao")).paraData().date().day();
        const int linha = dia + primeiraLinha - 1;
        for (size_t f = 0; f < folhas.size(); ++f) {
            Planilha& planilha = pasta.planilha(int(f) + 1);
            planilha.definirValor(linha, 1, dia);
            if (coluna != 0)
                planilha.definirValor(linha, coluna,
                                      vendasPorDia.valor(QString::fromUtf8(folhas[f].campo)).paraDouble());
        }
    }
}
