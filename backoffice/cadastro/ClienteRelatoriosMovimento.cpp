/*
 * Fills the customer's report menu: each entry pairs a member name with a callback that runs when
 * the entry is chosen. The entries differ in what they ask first: a period, a vehicle filter, the
 * sale-permission list's current choice, or nothing. The report object lives for one call, while
 * the customer is the screen's own m_cliente, so a report sees it as it stands at that moment. The
 * envelope takes another path and reads the billing address mostly from the boxes on the screen.
 */
#include "Cliente.h"

#include "BOLogradouro.h"
#include "BOTipoLogradouro.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "FiltroRelatorioVeiculosDoCliente.h"
#include "HandlerFailure.h"
#include "MaskEdBox.h"
#include "PeriodoDoRelatorio.h"
#include "RLCliente.h"
#include "TextBox.h"
#include "VOTipoLogradouro.h"

#include <functional>
#include <utility>

// The customer screen's reports of his money and fuel history and of what
// is registered for him: each member makes its report object, asks what
// its row asks and hands the customer loaded to the report; a failure goes
// to the error log writer under the member's name.

namespace {

const char* const Tela = "Cliente";

// Code 3 of the sale-permission list: sales through commitments.
constexpr int PorEmpenho = 3;
constexpr uint8_t EmpenhoPendente = 1;

using DoPeriodo = std::function<void(RLCliente&, BOCliente&, const QDateTime&, const QDateTime&)>;
using Direto = void (RLCliente::*)(BOCliente&);

// The number a text begins with is 0: no digits, or only zeros.
bool semNumero(const QString& texto)
{
    // Counts the leading digits and converts just those: "12A" gives 12 and is a number, while
    // "000", "KM 4" and an empty text give 0.
    const QString t = texto.trimmed();
    qsizetype fim = 0;
    while (fim < t.size() && t[fim].isDigit())
        ++fim;
    return t.left(fim).toLongLong() == 0;
}

}  // namespace

void Cliente::publicarRelatoriosMovimento()
{
    // The callback outlives this method, so chamar is copied into it. membro is kept as a bare
    // pointer and has to be a string literal or something else that lives as long.
    const auto publicar = [this](const char* membro, std::function<void(RLCliente&)> chamar) {
        publicarMembro(QLatin1String(membro), [this, membro, chamar] {
            HandlerFailure::guardar(Tela, membro, [&] {
                RLCliente rl;
                rl.setObBOSistema(EditingContext::ObBOSistema());
                chamar(rl);
            });
        });
    };
    const std::pair<const char*, DoPeriodo> doPeriodo[] = {
        {"RelConsumoDeCombustivel", &RLCliente::RelConsumoDeCombustivel},
        {"ClienteContaCorrente", &RLCliente::RelatorioContaCorrente},
        {"RelatorioCuponsAgrupadoPorProduto", &RLCliente::RelatorioCuponsAgrupadoPorProduto},
    };
    // relatorio is captured by value because the table is a local that is gone when the entry is
    // chosen.
    for (const auto& [membro, relatorio] : doPeriodo)
        publicar(membro, [this, relatorio](RLCliente& rl) {
            QDateTime inicio, fim;
            // A false return ends the entry with nothing printed.
            if (periodoDoRelatorio(*this, inicio, fim, true))
                relatorio(rl, m_cliente, inicio, fim);
        });
    const std::pair<const char*, Direto> diretos[] = {
        {"ClienteNotasFiscaisTodas", &RLCliente::RelatorioNotasFiscaisTodas},
        {"RecebimentosEmCheque", &RLCliente::RelatorioRecebimentosEmCheque},
        {"ClienteRecebimentoDeConta", &RLCliente::RelatorioRecebimentoDeConta},
        {"RelIdentificacaoDoCliente", &RLCliente::RelIdentificacaoDoCliente},
    };
    for (const auto& [membro, relatorio] : diretos)
        publicar(membro, [this, relatorio](RLCliente& rl) { (rl.*relatorio)(m_cliente); });
    // The list's current choice, not the record's, picks the report.
    publicar("ClienteItensComLiberacaoEOuBloqueioDeVenda", [this](RLCliente& rl) {
        // ListIndex is tested before ItemData is asked: a list with no choice goes to the items
        // report.
        const ComboBox& permissao = lista("No_RestricaoDeVenda");
        if (permissao.ListIndex() >= 0 && permissao.ItemData(permissao.ListIndex()) == PorEmpenho)
            rl.RelatorioEmpenho(m_cliente, EmpenhoPendente);
        else
            rl.RelatorioItensComLiberacaoEOuBloqueioDeVenda(m_cliente);
    });
    publicar("ClienteVeiculo", [this](RLCliente& rl) {
        FiltroRelatorioVeiculosDoCliente filtro(this);
        filtro.MostrarModal();
        // Brings the screen back to the front once the modal filter closes, before the report
        // starts or the entry ends.
        activateWindow();
        if (!filtro.Ic_Cancelar)
            rl.RelatorioVeiculo(m_cliente, filtro.No_SituacaoCredito());
    });
    // Published without the wrapper above, since the method makes its own report object and guards
    // its own failures.
    publicarMembro(QStringLiteral("ImprimirEnvelopeComEndereco"), [this] { ImprimirEnvelopeComEndereco(); });
}

void Cliente::ImprimirEnvelopeComEndereco()
{
    HandlerFailure::guardar(Tela, "ImprimirEnvelopeComEndereco", [&] {
        const QString endereco = linhaDoEndereco();
        RLCliente rl;
        rl.setObBOSistema(EditingContext::ObBOSistema());
        const auto texto = [this](const char* nome) { return controle<TextBox>(nome)->Text().trimmed(); };
        rl.ImprimirEnvelopeComEndereco(texto("Nm_Pessoa"), endereco.trimmed(), texto("Nm_BairroCob"),
                                       lista("Cd_CidadeCob").Text().trimmed(), lista("Cd_UFCob").Text().trimmed(),
                                       controle<MaskEdBox>("Cd_EpCob")->Text());
    });
}

QString Cliente::linhaDoEndereco() const
{
    // The street type comes from the customer object, the rest from the boxes. Number "120" gives
    // ", 120 " before the complement, "0" or an empty box gives " S/N "; the space left by an
    // empty complement is trimmed by the caller.
    const QString numero = controle<TextBox>("No_ImovelCob")->Text();
    return m_cliente.ObBOLogradouroCob().ObBOTipoLogradouro().ObVO().Ds_AbreviadoTipoLogradouro
           + controle<TextBox>("Nm_LogradouroCob")->Text().trimmed()
           + (semNumero(numero) ? QStringLiteral(" S/N") : QStringLiteral(", ") + numero) + QLatin1Char(' ')
           + controle<TextBox>("Ds_ComplementoCob")->Text().trimmed();
}
