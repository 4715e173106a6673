/*
 * Builds the listing of bank entries in two variants, reconciled and not reconciled, from one
 * shared builder. extrato takes the layout from listagem, adds a group headed by a date and only
 * then renames the sections, because the group's header and footer are looked up by name. The
 * variants differ in name, command, caption and the date column that heads the group.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// A bank account's statement: per day its heading, then the entries with
// the balance stored with each.

namespace {

using namespace el;
using A = Alinhamento;

const QString Valor = QStringLiteral("###,###,###,##0.00");

Layout extrato(const char* nome, const char* comando, const char* legenda, const char* data)
{
    Layout l = listagem(QLatin1String(nome), QLatin1String(comando), false,
                        {{"TIPO", "Nm_TipoLanCCBancaria", 0, 2000},
                         {"NÚMERO", "Id_Lancamento", 2050, 1000, A::Direita},
                         {"LANÇAMEN.", "No_LanCcBancaria", 3100, 1000, A::Direita},
                         {"HISTÓRICO", "Ds_Historico", 4200, 3000},
                         {"VALOR", "Vl_Lancamento", 7250, 1450, A::Direita, Valor},
                         {"SALDO", "Vl_Saldo", 8750, 1450, A::Direita, Valor}});
    l.legenda = QString::fromUtf8(legenda);
    grupo(l, faixaDoGrupo({campo(QLatin1String(data), 60, 30, 2000, A::Esquerda, QStringLiteral("dd/mm/yy (ddd)"))}),
          {});
    // The sections bear the names of the payables' listing they came from.
    const QString base = QStringLiteral("ContaAPagar2");
    // The lookup goes by l.comando, which the renaming leaves alone, so
    // LanCcBancaria1_Grouping_Header is found and becomes ContaAPagar2_Grouping_Header. The detail
    // drops the grouping part: LanCcBancaria1_Grouping_Detail becomes ContaAPagar2_Detail.
    l.secao(l.comando + QStringLiteral("_Header")).nome = base + QStringLiteral("_Grouping_Header");
    l.secao(l.comando + QStringLiteral("_Detail")).nome = base + QStringLiteral("_Detail");
    l.secao(l.comando + QStringLiteral("_Footer")).nome = base + QStringLiteral("_Grouping_Footer");
    return l;
}

}  // namespace

Layout RelLanCcBancaria1()
{
    return extrato("RelLanCcBancaria1", "LanCcBancaria1_Grouping", "Lançamentos bancários conciliados ",
                   "Dt_LanRealizado");
}

Layout RelLanCcBancaria2()
{
    return extrato("RelLanCcBancaria2", "LanCcBancaria2_Grouping", "Lançamentos bancários não conciliados ",
                   "Dt_LanPrevisto");
}
