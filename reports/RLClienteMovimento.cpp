/*
 * Supplies the RLCliente members for the customer's receipts, consumption, vehicles, invoices,
 * restrictions and envelope. Most of them read the customer's value object, make a title and pass
 * positional values with a layout factory and a command name to QuadroDoRelatorio::inteiro. The
 * key changes from one command to another: Cd_Pessoa, Cd_Cliente or Cd_CgcCpf, often with the user
 * company's code first. The current account report is delegated whole, and the envelope drives the
 * frame step by step because its text comes from the arguments.
 */
#include "RLCliente.h"

#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "ContaCorrenteDaPessoa.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

// RLCliente's money and fuel history of the customer and his registered
// lists, each on the whole frame, and the envelope on its own steps.

namespace {

// The company is the one the system object holds at the moment of the call, not one taken from the
// customer.
int32_t empresaDe(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// The name as stored, then "(code)".
QString nomeECodigo(const VOCliente& vo)
{
    // The name is not trimmed: "ANA " of customer 12 becomes "ANA (12)", the gap being the stored
    // space. Members that want it closed up trim the name themselves.
    return vo.Nm_Pessoa + QLatin1Char('(') + QString::number(vo.Cd_Cliente()) + QLatin1Char(')');
}

// The pattern is read as Latin-1, so it must stay ASCII.
QString dia(const QDateTime& d, const char* padrao)
{
    return FormatoBR::data(d, QLatin1String(padrao));
}

}  // namespace

void RLCliente::RelatorioRecebimentoDeConta(BOCliente& ObBOCliente)
{
    membro("RelatorioRecebimentoDeConta", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // The name is trimmed before the code is added, which is why nomeECodigo is not used here.
        QuadroDoRelatorio::inteiro(sistema, RelRecebimento3, QStringLiteral("Recebimento3_Grouping"),
                                   {empresaDe(sistema), vo.Cd_Pessoa()},
                                   QStringLiteral("RECEBIMENTOS DE CONTA - ") + vo.Nm_Pessoa.trimmed() + QLatin1Char('(')
                                       + QString::number(vo.Cd_Cliente()) + QLatin1Char(')'));
    });
}

void RLCliente::RelatorioRecebimentosEmCheque(BOCliente& ObBOCliente)
{
    membro("RelatorioRecebimentosEmCheque", [&] {
        const VOCliente& vo = ObBOCliente.ObVO();
        // Cheques are looked up by the customer's Cd_CgcCpf, not by his person or customer code,
        // and the command takes that value twice.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelRecebimento2, QStringLiteral("Recebimento2"),
                                   {vo.Cd_CgcCpf, vo.Cd_CgcCpf},
                                   QStringLiteral("RECEBIMENTOS EM CHEQUE - ") + nomeECodigo(vo));
    });
}

void RLCliente::RelatorioContaCorrente(BOCliente& ObBOCliente, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // The free function relatorioContaCorrente differs from this member just by its small first
    // letter. Layout, command and title are its business; this member supplies the person's code
    // and the period.
    membro("RelatorioContaCorrente",
           [&] { relatorioContaCorrente(ObBOSistema(), ObBOCliente.ObVO().Cd_Pessoa(), Dt_Inicial, Dt_Final); });
}

void RLCliente::RelatorioEmpenho(BOCliente& ObBOCliente, uint8_t No_Situacao)
{
    membro("RelatorioEmpenho", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // The title stays unset for a situation other than 1 or 2. The listing is still requested,
        // with that number as its third value.
        std::optional<QString> titulo;
        if (No_Situacao == 1)
            titulo = vo.Nm_Pessoa + QStringLiteral(" - EMPENHO(S) PENDENTE(S)");
        else if (No_Situacao == 2)
            titulo = vo.Nm_Pessoa + QStringLiteral(" - EMPENHO(S) CONCLUÍDO(S)");
        QuadroDoRelatorio::inteiro(sistema, RelEmpenho1, QStringLiteral("Empenho1_Grouping"),
                                   {empresaDe(sistema), vo.Cd_Pessoa(), No_Situacao}, titulo);
    });
}

void RLCliente::RelConsumoDeCombustivel(BOCliente& ObBOCliente, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelConsumoDeCombustivel", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // The order is company, customer, then the two dates. The title's pattern has no time of
        // day, so a time in Dt_Inicial or Dt_Final goes to the command without showing in the
        // heading.
        QuadroDoRelatorio::inteiro(sistema, RelItemCupomFiscal5, QStringLiteral("ItemCupomFiscal5_Grouping"),
                                   {empresaDe(sistema), vo.Cd_Cliente(), Dt_Inicial, Dt_Final},
                                   QStringLiteral("CONSUMO DE COMBUSTÍVEL - ") + vo.Nm_Pessoa.trimmed()
                                       + QStringLiteral(" - ENTRE:") + dia(Dt_Inicial, "dd/mm/yy")
                                       + QStringLiteral(" E ") + dia(Dt_Final, "dd/mm/yy"));
    });
}

void RLCliente::RelatorioCuponsAgrupadoPorProduto(BOCliente& ObBOCliente, QDateTime Dt_Inicial, QDateTime Dt_Final)
{
    membro("RelatorioCuponsAgrupadoPorProduto", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // Here the dates come before the customer, unlike in RelConsumoDeCombustivel. The values
        // go by position, so the order of one command cannot be copied to the other.
        QuadroDoRelatorio::inteiro(sistema, RelCupomFiscal20, QStringLiteral("CupomFiscal20_Grouping"),
                                   {empresaDe(sistema), Dt_Inicial, Dt_Final, vo.Cd_Cliente()},
                                   QStringLiteral("RELATÓRIO DE CUPONS AGRUPADO POR PRODUTO - CLIENTE:")
                                       + vo.Nm_Pessoa.trimmed() + QStringLiteral(" - PERÍODO:")
                                       + dia(Dt_Inicial, "dd/mm/yyyy") + QStringLiteral(" A ")
                                       + dia(Dt_Final, "dd/mm/yyyy"));
    });
}

void RLCliente::RelatorioVeiculo(BOCliente& ObBOCliente, int16_t No_SituacaoCredito)
{
    membro("RelatorioVeiculo", [&] {
        // The check must come before the conversion to a byte below. Without it 256 would wrap to
        // 0 and ask for all the vehicles, and -1 would become 255.
        if (No_SituacaoCredito < 0 || No_SituacaoCredito > 255)
            throw Erro::doRuntime(ErroNumero::Overflow);
        const VOCliente& vo = ObBOCliente.ObVO();
        std::optional<QString> titulo;
        // The situation is the index into this table. Each suffix opens with the parenthesis that
        // closes the customer's code, so situation 3 for ANA, customer 12, ends in "ANA(12) -
        // BLOQUEADOS".
        const char* const sufixos[] = {") - TODOS", nullptr, ") - LIBERADOS", ") - BLOQUEADOS"};
        // Negative numbers were refused above, so testing the upper bound is enough to stay inside
        // the table. Situation 1 meets the null entry and 4 to 255 fall beyond it; these leave the
        // title unset and the listing is still requested.
        if (No_SituacaoCredito < 4 && sufixos[No_SituacaoCredito])
            titulo = QStringLiteral("VEÍCULOS CADASTRADOS - ") + vo.Nm_Pessoa + QLatin1Char('(')
                     + QString::number(vo.Cd_Cliente()) + QLatin1String(sufixos[No_SituacaoCredito]);
        // The situation goes in twice, once as a byte and once as a 32-bit integer, filling two
        // separate positions of the command.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelVeiculo2, QStringLiteral("Veiculo2_Grouping"),
                                   {vo.Cd_Pessoa(), uint8_t(No_SituacaoCredito), int32_t(No_SituacaoCredito)}, titulo);
    });
}

void RLCliente::RelatorioNotasFiscaisTodas(BOCliente& ObBOCliente)
{
    membro("RelatorioNotasFiscaisTodas", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // Chosen by company and Cd_Pessoa; the Cd_Cliente in the title is for the reader and does
        // not select rows.
        QuadroDoRelatorio::inteiro(sistema, RelNotaSaida2, QStringLiteral("NotaSaida2"),
                                   {empresaDe(sistema), vo.Cd_Pessoa()},
                                   QStringLiteral("NOTAS FISCAIS - ") + nomeECodigo(vo));
    });
}

// Mode 1 sells everything not forbidden, so its list is the forbidden
// products; every other mode lists the released ones.
void RLCliente::RelatorioItensComLiberacaoEOuBloqueioDeVenda(BOCliente& ObBOCliente)
{
    membro("RelatorioItensComLiberacaoEOuBloqueioDeVenda", [&] {
        const VOCliente& vo = ObBOCliente.ObVO();
        // This one flag picks both the command's last value and the title, so the heading and the
        // rows cannot disagree.
        const bool bloqueados = vo.No_RestricaoDeVenda == TodosDesdeQueNaoConsteProibicao;
        // The company comes from the customer's own record, not from the system object as in most
        // members here. The last value is 0 for the forbidden products and 1 for the released
        // ones.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelRestricaoDeVenda1, QStringLiteral("RestricaoDeVenda1"),
                                   {vo.Cd_PessoaUsuaria, vo.Cd_Cliente(), int32_t(bloqueados ? 0 : 1)},
                                   (bloqueados ? QStringLiteral("PRODUTOS COM VENDA BLOQUEADA - ")
                                               : QStringLiteral("PRODUTOS COM VENDA LIBERADA - "))
                                       + nomeECodigo(vo));
    });
}

void RLCliente::RelIdentificacaoDoCliente(BOCliente& ObBOCliente)
{
    membro("RelIdentificacaoDoCliente", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // Keyed by company and Cd_Cliente. The title carries just the trimmed name, without the
        // code.
        QuadroDoRelatorio::inteiro(sistema, RelIdentificacaoDoCliente1, QStringLiteral("IdentificacaoDoCliente1"),
                                   {empresaDe(sistema), vo.Cd_Cliente()},
                                   QStringLiteral("IDENTIFICAÇÃO DO CLIENTE: ") + vo.Nm_Pessoa.trimmed());
    });
}

// No font, logo, company or title: only the four address lines.
void RLCliente::ImprimirEnvelopeComEndereco(QString Nm_Cliente, QString Ds_Endereco, QString Nm_Bairro,
                                            QString Nm_Cidade, QString Nm_UF, QString Cd_Ep)
{
    membro("ImprimirEnvelopeComEndereco", [&] {
        // The order of the steps matters: connect, run the command, create the layout, fill the
        // captions, then show. The captions are written into the layout that belongs to this
        // frame, so they must be set before mostrar.
        QuadroDoRelatorio q(ObBOSistema());
        q.conectar();
        // The command receives a fixed 0 and no customer code; the address comes wholly from the
        // arguments.
        q.executar(QStringLiteral("Cliente4"), {int32_t(0)});
        Secao& cabecalho = q.criarLayout(RelCliente4).secao(QStringLiteral("Cabecalho"));
        // Only the first part of a joined line is trimmed: "RUA A  " and "CENTRO" give "RUA A -
        // CENTRO". The separator is added even when the second part is empty, leaving "RUA A - ".
        // The first item of each pair must be the name of a control in the Cabecalho section.
        const std::pair<const char*, QString> linhas[] = {
            {"Nm_Cliente", Nm_Cliente},
            {"Ds_Endereco", Ds_Endereco.trimmed() + QStringLiteral(" - ") + Nm_Bairro},
            {"Nm_Cidade", Nm_Cidade.trimmed() + QStringLiteral(" / ") + Nm_UF},
            {"Cd_Ep", Cd_Ep},
        };
        for (const auto& [controle, texto] : linhas)
            cabecalho.controle(QLatin1String(controle)).legenda = texto;
        q.mostrar();
    });
}
