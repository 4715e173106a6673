#include "ElementosDeLayout.h"
#include "Layouts.h"

// The fuelling listings: of a shift, grouped by nozzle, and of one pump in a
// period.

namespace {

using namespace el;
using A = Alinhamento;

// The fuelling lines of the pending and settled listings, up to the shift
// that recorded the fuelling.
QList<Coluna> abastecimentos()
{
    return {{"COD", "Cd_Abastecimento", 0, 700, A::Centro},
            {"TP", "Tp_OrigemRegistro", 700, 300, A::Centro},
            {"TÉRMINO", "Dt_Termino", 1000, 1500, A::Esquerda, "dd/mm/yy hh:Nn:Ss"},
            {"CONT.", "No_Contador", 2500, 600, A::Centro},
            {"LITROS", "Qt_Litros", 3100, 900, A::Direita, Preco},
            {"PREÇO", "Vl_Preco", 4000, 800, A::Direita, Preco},
            {"TOTAL", "Vl_Total", 4800, 1000, A::Direita, "###,###,###,##0.00 "}};
}

const QString Somas = QStringLiteral("###,###,###,##0.00");

// The report's "TOTAIS" of litres and money under their columns.
void totais(Layout& l)
{
    rodape(l, {total("LblTotais", "TOTAIS", 1000, 2000), somaEm("TotalLitros", "Qt_Litros", 3100, 900, Somas),
               somaEm("TotalGeral", "Vl_Total", 4800, 1000, Somas)});
}

void rodapesDeAbastecimento(Layout& l)
{
    grupo(l,
          faixaDoGrupo({rotulo("LblBico", "BICO:", 100, 30, 600), campo("Cd_Bomba", 700, 30, 500, A::Direita),
                        campo("Nm_Produto", 1400, 30, 4000)}),
          {total("LblSomaDoBico", "SOMA DO BICO", 1000, 2000), somaEm("SomaLitros", "Qt_Litros", 3100, 900, Somas),
           somaEm("SomaTotal", "Vl_Total", 4800, 1000, Somas)});
    totais(l);
}

// A pump's fuellings of a period, without groups: the common fuelling
// columns, the closing totaliser, the shift that recorded each one, then
// `ultimas` (the settling shift, or the vehicle).
Layout daBomba(const QString& nome, const QString& comando, const char* cabecaDoCodigo, QList<Coluna> ultimas)
{
    QList<Coluna> colunas = abastecimentos();
    colunas.first().legenda = QString::fromUtf8(cabecaDoCodigo);
    colunas << Coluna{"ENCERR.", "No_EncerranteFechamento", 5800, 1200, A::Direita, "###,###,###,##0.0"}
            << Coluna{"CAIXA ORIGEM", "", 7000, 1600, A::Centro} << Coluna{"", "Cd_Caixa", 7000, 600, A::Direita, Numero}
            << Coluna{"", "Nm_Pessoa", 7650, 950};
    colunas << ultimas;
    Layout l = listagem(nome, comando, false, colunas);
    l.legenda = QStringLiteral("Abastecimentos (Automação)");
    totais(l);
    return l;
}

// The all and pending listings, which end with the vehicle.
Layout comVeiculo(const QString& nome, const QString& comando)
{
    return daBomba(nome, comando, "COD.", {{"VEÍCULO", "Cd_Veiculo", 8650, 1550, A::Centro}});
}

}  // namespace

Layout RelAbastecimento2()
{
    return daBomba(QStringLiteral("RelAbastecimento2"), QStringLiteral("Abastecimento2"), "COD",
                   {{"CAIXA BAIXA", "", 8650, 1550, A::Centro}, {"", "Cd_CaixaBaixa", 8650, 600, A::Direita, Numero},
                    {"", "PessoaBaixa", 9300, 900}});
}

Layout RelAbastecimento1()
{
    return comVeiculo(QStringLiteral("RelAbastecimento1"), QStringLiteral("Abastecimento1"));
}

Layout RelAbastecimento3()
{
    return comVeiculo(QStringLiteral("RelAbastecimento3"), QStringLiteral("Abastecimento3"));
}

Layout RelAbastecimento5()
{
    QList<Coluna> colunas = abastecimentos();
    colunas << Coluna{"ENCERR.", "No_EncerranteFechamento", 5800, 1200, A::Direita, "###,###,###,##0.0"}
            << Coluna{"CAIXA ORIGEM", "", 7000, 2150, A::Centro} << Coluna{"", "Cd_Caixa", 7000, 700, A::Direita, Numero}
            << Coluna{"", "Nm_Pessoa", 7750, 1400} << Coluna{"VEICULO", "Cd_Veiculo", 9200, 1000};
    Layout l = listagem(QStringLiteral("RelAbastecimento5"), QStringLiteral("Abastecimento5_Grouping"), true, colunas);
    rodapesDeAbastecimento(l);
    return l;
}

Layout RelAbastecimento4()
{
    QList<Coluna> colunas = abastecimentos();
    colunas << Coluna{"CAIXA ORIGEM", "", 5800, 2000, A::Centro} << Coluna{"", "Cd_Caixa", 5800, 700, A::Direita, Numero}
            << Coluna{"", "Nm_Pessoa", 6550, 1300} << Coluna{"CUPOM FISCAL", "", 7850, 2350, A::Centro}
            << Coluna{"|IMP", "No_Impressora", 7850, 500, A::Centro}
            << Coluna{"|CUPOM", "No_CupomFiscal", 8350, 800, A::Centro}
            << Coluna{"|DATA EMIS.", "Dt_Emissao", 9150, 1050, A::Centro, "dd/MM/yy"};
    Layout l = listagem(QStringLiteral("RelAbastecimento4"), QStringLiteral("Abastecimento4_Grouping"), true, colunas);
    rodapesDeAbastecimento(l);
    return l;
}

