/*
 * Carries out the printer's commands on the state e, at the clock reading m_agora, and collects
 * the printed lines in m_impressao. Commands check their parameters and the state first, then open
 * a document or extend the open one, update counters and totals, and print. A coupon moves through
 * the phases of items, totalled, payment, paid and closed, or ends cancelled, and each command
 * accepts only certain phases. The first document of a day opens the movement; the reduction Z
 * stores its totals in the fiscal memory, zeroes them and closes it.
 */
#include "DispositivoECF.h"

#include "BobinaECF.h"
#include "TextoECF.h"

namespace {

QString formatoData(const QDateTime& m)
{
    return m.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString numero(qint64 v, int largura)
{
    return QString::fromLatin1(TextoECF::digitos(v, largura));
}

// n / d in whole units (cents): half to even when rounding, cut otherwise.
qint64 dividir(qint64 n, qint64 d, bool arredondar)
{
    // Expects n not negative and d positive. The doubled remainder is compared with d to find the
    // half without fractions: 4995000 / 10000 leaves 5000, doubled 10000, a tie, so the odd 499
    // becomes 500, while 4985000 / 10000 stays at the even 498. When cutting, 4995000 gives 499.
    const qint64 inteiro = n / d;
    const qint64 resto = (n % d) * 2;
    if (!arredondar || resto < d)
        return inteiro;
    if (resto > d)
        return inteiro + 1;
    return inteiro % 2 == 0 ? inteiro : inteiro + 1;
}

}  // namespace

// With the extended return off, a refused command still answers Feito, and the reason is found
// only in st1 and st2. Callers inside this class therefore cannot tell a refusal from a success by
// the code alone.
int DispositivoECF::recusar(int st1, int st2)
{
    e.st1 = st1;
    e.st2 = st2;
    return e.retornoEstendido ? ErroDeStatus : Feito;
}

// A movement day's documents are taken until 02:00:59 of the next day; from
// 02:01 the day waits for its reduction Z.
bool DispositivoECF::reducaoPendente() const
{
    // A movement of the 10th is pending on the 11th from 02:01:00 on, and on the 12th at any hour.
    // Without an open movement, or with the clock not past its date, nothing is pending.
    if (!e.movimento.isValid() || m_agora.date() <= e.movimento)
        return false;
    return m_agora.date() > e.movimento.addDays(1) || m_agora.time() >= QTime(2, 1);
}

bool DispositivoECF::diaEncerrado() const
{
    // ultimaReducao holds the date of the reduced movement, not that of the printing. A reduction
    // made at 01:00 on the 11th for the movement of the 10th therefore leaves the 11th free to
    // open, while one made for the 11th itself blocks the rest of that date.
    return !e.movimento.isValid() && e.ultimaReducao.isValid() && e.ultimaReducao >= m_agora.date();
}

// Gives the first reason why no document of the day may start, or nothing. Pending and closed
// exclude each other, since one needs an open movement and the other needs none, so only the
// paper's precedence matters.
std::optional<int> DispositivoECF::impedimentoFiscal() const
{
    if (e.papel() == EstadoPapelECF::Fim)
        return St1SemPapel;
    if (reducaoPendente())
        return St1ReducaoPendente;
    if (diaEncerrado())
        return St1DiaEncerrado;
    return std::nullopt;
}

// Has to run before novoDocumento raises the COO: with the counter at 41 the day starts at 42, the
// number its first document is about to take. The grand total is recorded before any sale of the
// day for the same reason.
void DispositivoECF::abrirDiaSeFechado()
{
    if (e.movimento.isValid())
        return;
    e.movimento = m_agora.date();
    e.cooInicialDia = e.coo + 1;
    e.gtInicialDia = e.gt;
}

// An empty result means the document was opened; a value is the code the caller must return. The
// optional is needed because a refusal's code may itself be Feito, so callers test whether there
// is a value and not which one.
std::optional<int> DispositivoECF::abrirDocumentoDoDia(const QString& titulo)
{
    if (e.documentoAberto() != DocumentoECF::Nenhum)
        return recusar(St1DocumentoImpede);
    if (const auto impedimento = impedimentoFiscal())
        return recusar(*impedimento);
    abrirDiaSeFechado();
    novoDocumento(titulo);
    return std::nullopt;
}

// Checks nothing and neither opens the day nor marks a document as open; the callers do that
// around it. Each call uses up one COO, readings and reductions included, so refusals have to come
// before it.
void DispositivoECF::novoDocumento(const QString& titulo)
{
    ++e.coo;
    e.ultimoDocumento = m_agora;
    for (int i = 0; i < e.linhasEntreCupons; ++i)
        imprimir(QString());
    imprimir(BobinaECF::traco(u'='));
    imprimir(BobinaECF::centralizado(e.marca + u' ' + e.modelo));
    imprimir(BobinaECF::colunas(QStringLiteral("CNPJ ") + e.cnpj, QStringLiteral("IE ") + e.ie));
    imprimir(BobinaECF::colunas(formatoData(m_agora), QStringLiteral("COO:") + numero(e.coo, 6)));
    imprimir(BobinaECF::traco());
    imprimir(BobinaECF::centralizado(titulo));
}

void DispositivoECF::rodape()
{
    imprimir(BobinaECF::traco());
    imprimir(BobinaECF::colunas(e.tipo + QStringLiteral(" VERSÃO:") + e.firmware,
                                QStringLiteral("ECF:") + numero(e.caixa, 3) + QStringLiteral(" LJ:") + numero(e.loja, 4)));
    imprimir(BobinaECF::colunas(QStringLiteral("FAB:") + e.serie, formatoData(m_agora)));
}

// The flag is flipped first, so the sign follows the new state: switching on adds an hour,
// switching off takes it back, and two calls leave the offset as it was.
int DispositivoECF::alternarHorarioVerao()
{
    return programar([](EstadoECF& x) {
        x.horarioVerao = !x.horarioVerao;
        x.deslocamentoSegundos += x.horarioVerao ? 3600 : -3600;
    });
}

// Settings change only between days, with no movement and no document open; the change is not run
// at all otherwise. It is called before this method returns, which is why callers may capture
// their arguments by reference.
int DispositivoECF::programar(const std::function<void(EstadoECF&)>& mudanca)
{
    if (e.movimento.isValid() || e.documentoAberto() != DocumentoECF::Nenhum)
        return recusar(St1DocumentoImpede);
    mudanca(e);
    return Feito;
}

int DispositivoECF::programarAliquota(const QString& valor, bool iss)
{
    // A new rate goes to the end and takes the next position, the 16th at most. Sold items refer
    // to rates by position, so existing ones must not be moved.
    if (e.dia.aliquotas.size() >= 16)
        return recusar(St1DocumentoImpede);
    return programar([&](EstadoECF& x) { x.dia.aliquotas.push_back({valor, iss, 0}); });
}

int DispositivoECF::nomearTotalizador(int indice, const QString& nome)
{
    if (indice < 1 || indice > 16 || nome.trimmed().isEmpty() || nome.size() > 19)
        return ParametroInvalido;
    // Naming slot 5 when only two exist creates 3 and 4 without a name, and naoFiscal skips those.
    // Naming an existing slot again replaces its name and starts its total at zero. Slots 1 and 2
    // receive the withdrawals and supplies whatever they are called.
    return programar([&](EstadoECF& x) {
        if (x.naoFiscais.size() < static_cast<size_t>(indice))
            x.naoFiscais.resize(static_cast<size_t>(indice));
        x.naoFiscais[static_cast<size_t>(indice - 1)] = {nome.trimmed(), 0};
    });
}

int DispositivoECF::abrirCupom(const QString& cnpjCpf, const QString& nome, const QString& endereco)
{
    // Checked before the document opens, so a text that is too long uses up no COO. The lengths
    // count the blanks that are trimmed off later.
    if (cnpjCpf.size() > 29 || nome.size() > 30 || endereco.size() > 80)
        return ParametroInvalido;
    if (const auto recusa = abrirDocumentoDoDia(QStringLiteral("CUPOM FISCAL")))
        return *recusa;
    ++e.ccf;
    // Replaces the previous coupon, which from here on can be neither cancelled nor linked to a
    // voucher. The COO is copied after abrirDocumentoDoDia has raised it, so it is this coupon's
    // own number.
    e.cupom = CupomECF();
    e.cupom.coo = e.coo;
    e.cupom.ccf = e.ccf;
    e.cupom.abertura = m_agora;
    e.cupom.cnpjCpf = cnpjCpf.trimmed();
    e.cupom.nome = nome.trimmed();
    e.cupom.endereco = endereco.trimmed();
    e.haCupom = true;
    e.documento = static_cast<int>(DocumentoECF::Cupom);
    imprimir(QStringLiteral("CCF:") + numero(e.ccf, 6));
    if (!e.cupom.cnpjCpf.isEmpty())
        imprimir(QStringLiteral("CPF/CNPJ consumidor: ") + e.cupom.cnpjCpf);
    if (!e.cupom.nome.isEmpty())
        imprimir(QStringLiteral("Nome: ") + e.cupom.nome);
    if (!e.cupom.endereco.isEmpty())
        imprimir(QStringLiteral("Endereço: ") + e.cupom.endereco);
    imprimir(QStringLiteral("ITEM CÓDIGO DESCRIÇÃO QTD UN VL UNIT VL ITEM"));
    return Feito;
}

// Turns the caller's text into the short code kept in the item: "FF" becomes "F", and "1700"
// programmed as the second rate becomes "T02". The rate must match as text, and when two entries
// have the same value the first one wins, whatever its tax.
std::optional<QString> DispositivoECF::tributo(const QString& tributacao) const
{
    const QString t = tributacao.trimmed().toUpper();
    if (t == u"FF" || t == u"II" || t == u"NN")
        return t.left(1);
    for (size_t i = 0; i < e.dia.aliquotas.size(); ++i)
        if (e.dia.aliquotas[i].valor == t)
            return QStringLiteral("T") + numero(static_cast<qint64>(i) + 1, 2);
    return std::nullopt;
}

// Takes only codes made by tributo(), since the position is not checked: "T02" reads as 2 and
// reaches index 1. The reference points into the day's totals and must not be kept once the list
// of rates changes.
qint64& DispositivoECF::totalDoTributo(const QString& tributo)
{
    if (tributo == u"F")
        return e.dia.substituicao;
    if (tributo == u"I")
        return e.dia.isento;
    if (tributo == u"N")
        return e.dia.naoTributado;
    return e.dia.aliquotas[static_cast<size_t>(tributo.mid(1).toInt() - 1)].total;
}

bool DispositivoECF::tributoDeIss(const QString& tributo) const
{
    return tributo.startsWith(u'T') && e.dia.aliquotas[static_cast<size_t>(tributo.mid(1).toInt() - 1)].iss;
}

PorImpostoECF DispositivoECF::noTributo(const QString& tributo, qint64 valor) const
{
    return tributoDeIss(tributo) ? PorImpostoECF{0, valor} : PorImpostoECF{valor, 0};
}

PorImpostoECF DispositivoECF::itensDoCupom() const
{
    PorImpostoECF soma;
    for (const ItemCupomECF& item : e.cupom.itens)
        if (!item.cancelado)
            soma = soma + noTributo(item.tributo, item.valor);
    return soma;
}

// The cut (towards zero, so a discount taken back splits as it was taken)
// leaves at most one cent over, which the larger share takes: ICMS's when
// the two are equal.
PorImpostoECF DispositivoECF::ratear(qint64 valor) const
{
    // With items of 700 ICMS and 300 ISS, an amount of 101 gives ISS 101 * 300 / 1000 = 30 and
    // ICMS the remaining 71; -101 gives -30 and -71. The two parts add up to the amount exactly.
    const PorImpostoECF itens = itensDoCupom();
    // Avoids a division by zero, which cancelling a coupon without any valid item would otherwise
    // reach with an adjustment of 0.
    if (itens.total() == 0)
        return {valor, 0};
    const bool issMaior = itens.iss > itens.icms;
    const qint64 menor = valor * (issMaior ? itens.icms : itens.iss) / itens.total();
    return issMaior ? PorImpostoECF{menor, valor - menor} : PorImpostoECF{valor - menor, menor};
}

// All checks come before the first change, so a refused sale leaves the coupon, the totals and the
// tape as they were. Parameter and rate errors are answered ahead of the coupon's state.
int DispositivoECF::venderItem(ItemCupomECF item, const QString& tributacao, qint64 acrescimo, qint64 desconto)
{
    if (item.codigo.isEmpty() || item.codigo.size() > 13 || item.descricao.trimmed().isEmpty()
        || item.descricao.size() > 29 || item.quantidadeMilesimos <= 0)
        return ParametroInvalido;
    const auto t = tributo(tributacao);
    if (!t)
        return AliquotaNaoProgramada;
    if (!e.cupomAberto() || e.cupom.faseAtual() != FaseCupomECF::Itens || e.cupom.itens.size() >= 999)
        return recusar(St1DocumentoImpede);
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    // thousandths times thousandths: millionths of a real, 10000 to the cent
    const qint64 bruto = dividir(item.quantidadeMilesimos * item.unitarioMilesimos, 10000, e.arredondamento);
    // A discount equal to the whole value passes and sells the item for 0; a larger one would make
    // it negative.
    if (desconto > bruto + acrescimo)
        return ParametroInvalido;
    // Cancelled items stay in the list and keep their number, so an item's number is its index
    // plus one. cancelarItem relies on this.
    item.numero = static_cast<int>(e.cupom.itens.size()) + 1;
    item.tributo = *t;
    item.valor = bruto + acrescimo - desconto;
    e.cupom.itens.push_back(item);
    // as the coupon's own: a discount lowers neither the grand total nor the gross sale
    e.gt += bruto + acrescimo;
    // For 1000 gross, 100 surcharge and 50 discount, the grand total rises by 1100, the gross sale
    // by 1000, and the item and its tax total by 1050.
    e.dia.vendaBruta += bruto;
    e.dia.descontar(noTributo(*t, desconto));
    e.dia.acrescentar(noTributo(*t, acrescimo));
    totalDoTributo(*t) += item.valor;
    imprimir(numero(item.numero, 3) + u' ' + item.codigo + u' ' + item.descricao);
    imprimir(BobinaECF::colunas(QStringLiteral("    ") + TextoECF::milesimosTexto(item.quantidadeMilesimos) + u' '
                                    + item.unidade + QStringLiteral(" X ")
                                    + TextoECF::milesimosTexto(item.unitarioMilesimos) + u' ' + *t,
                                TextoECF::valor(item.valor)));
    if (acrescimo > 0 || desconto > 0)
        imprimir(BobinaECF::colunas(QStringLiteral("    acréscimo/desconto item"), TextoECF::valor(acrescimo - desconto)));
    return Feito;
}

int DispositivoECF::cancelarItem(int numeroItem)
{
    if (!e.cupomAberto() || e.cupom.faseAtual() != FaseCupomECF::Itens || e.cupom.itens.empty())
        return recusar(St1DocumentoImpede);
    // 0 stands for the last item in the list. If that one is already cancelled the call is
    // refused; it does not go back to the item before.
    const int alvo = numeroItem == 0 ? static_cast<int>(e.cupom.itens.size()) : numeroItem;
    if (alvo < 1 || alvo > static_cast<int>(e.cupom.itens.size()))
        return ParametroInvalido;
    ItemCupomECF& item = e.cupom.itens[static_cast<size_t>(alvo - 1)];
    if (item.cancelado)
        return recusar(St1DocumentoImpede, St2CancelamentoNegado);
    // The item is only marked, which takes it out of itensDoCupom. Its final value goes to the
    // day's cancellations and leaves its tax total, while the grand total and the gross sale keep
    // it.
    item.cancelado = true;
    e.dia.cancelar(noTributo(item.tributo, item.valor));
    totalDoTributo(item.tributo) -= item.valor;
    imprimir(BobinaECF::colunas(QStringLiteral("CANCELAMENTO ITEM ") + numero(alvo, 3), u'-' + TextoECF::valor(item.valor)));
    return Feito;
}

int DispositivoECF::iniciarFechamento(bool acrescimo, bool percentual, qint64 milesimos)
{
    if (!e.cupomAberto() || e.cupom.faseAtual() != FaseCupomECF::Itens || e.cupom.bruto() <= 0)
        return recusar(St1DocumentoImpede);
    const qint64 bruto = e.cupom.bruto();
    // A percentage comes in thousandths of a percent: 12500 (12.5%) of 1000 cents is 12500000 /
    // 100000 = 125. An amount comes in thousandths of a real: 12500 is 1250 cents. Both are
    // rounded whatever the programmed rounding says.
    const qint64 valor = percentual ? dividir(bruto * milesimos, 100000, true) : dividir(milesimos, 10, true);
    // A discount must leave at least one cent to pay; a surcharge has no such limit.
    if (!acrescimo && valor >= bruto)
        return ParametroInvalido;
    // Kept with its sign, so estornarCupom can pass it to ratear and get the same split that is
    // booked here. That holds because items can no longer be sold or cancelled once the phase
    // changes below.
    e.cupom.ajuste = acrescimo ? valor : -valor;
    if (acrescimo) {
        e.dia.acrescentar(ratear(valor));
        e.gt += valor;
    } else {
        e.dia.descontar(ratear(valor));
    }
    e.cupom.fase = static_cast<int>(FaseCupomECF::Totalizado);
    imprimir(BobinaECF::colunas(QStringLiteral("SUBTOTAL R$"), TextoECF::valor(bruto)));
    if (valor != 0)
        imprimir(BobinaECF::colunas(acrescimo ? QStringLiteral("ACRÉSCIMO") : QStringLiteral("DESCONTO"),
                                    TextoECF::valor(e.cupom.ajuste)));
    imprimir(BobinaECF::colunas(QStringLiteral("TOTAL R$"), TextoECF::valor(e.cupom.liquido())));
    return Feito;
}

TotalizadorECF* DispositivoECF::formaProgramada(const QString& nome)
{
    // The cast is sound because this method is not const, so the state it reaches may be modified;
    // it saves a second copy of the search. The result may be null and points into e.formas.
    return const_cast<TotalizadorECF*>(forma(nome));
}

const TotalizadorECF* DispositivoECF::forma(const QString& nome) const
{
    for (const TotalizadorECF& f : e.formas)
        if (f.nome.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const TotalizadorECF* DispositivoECF::naoFiscal(const QString& nome) const
{
    // Slots left without a name are passed over, so a blank name finds nothing instead of the
    // first gap.
    for (const TotalizadorECF& t : e.naoFiscais)
        if (!t.nome.isEmpty() && t.nome.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

int DispositivoECF::efetuarPagamento(const QString& nomeForma, qint64 valor)
{
    TotalizadorECF* f = formaProgramada(nomeForma);
    if (!f)
        return FormaNaoProgramada;
    if (valor <= 0)
        return ParametroInvalido;
    const FaseCupomECF fase = e.cupom.faseAtual();
    if (!e.cupomAberto() || (fase != FaseCupomECF::Totalizado && fase != FaseCupomECF::Pagamento))
        return recusar(St1DocumentoImpede);
    // Stores the name as programmed, not as the caller typed it, so later searches by this name
    // find the same form.
    e.cupom.pagamentos.push_back({f->nome, valor});
    f->total += valor;
    // For a total of 1000, a payment of 600 leaves the coupon in Pagamento and a further 500 makes
    // it Pago, with 100 of change. Once Pago, further payments are refused.
    e.cupom.fase = static_cast<int>(e.cupom.pago() >= e.cupom.liquido() ? FaseCupomECF::Pago : FaseCupomECF::Pagamento);
    imprimir(BobinaECF::colunas(f->nome, TextoECF::valor(valor)));
    return Feito;
}

int DispositivoECF::terminarFechamento(const QString& mensagem)
{
    if (mensagem.size() > 490)
        return ParametroInvalido;
    if (!e.cupomAberto() || e.cupom.faseAtual() != FaseCupomECF::Pago)
        return recusar(St1DocumentoImpede);
    const qint64 troco = e.cupom.troco();
    if (troco > 0) {
        // the change leaves the drawer through the last form paid
        imprimir(BobinaECF::colunas(QStringLiteral("TROCO R$"), TextoECF::valor(troco)));
        // The form was credited with all the money handed over, so only the closing brings it down
        // to what stays: 500 paid with 100 of change leaves 400. A payment is certain to exist in
        // the phase Pago.
        formaProgramada(e.cupom.pagamentos.back().forma)->total -= troco;
    }
    imprimir(BobinaECF::traco());
    m_impressao << BobinaECF::quebrar(mensagem);
    rodape();
    // Only the document is closed; the coupon stays in e.cupom so that cancelarCupom and
    // abrirVinculado can still work on it.
    e.cupom.fase = static_cast<int>(FaseCupomECF::Fechado);
    e.cupom.fechamento = m_agora;
    e.documento = static_cast<int>(DocumentoECF::Nenhum);
    e.ultimoDocumento = m_agora;
    return Feito;
}

// Takes the coupon out of the cancellable totals: valid items and the adjustment go to the
// cancellations, and the tax totals and payment forms are lowered. The grand total and the gross
// sale are not reduced. Items cancelled earlier are skipped, as they were already taken out.
void DispositivoECF::estornarCupom()
{
    e.dia.cancelar(itensDoCupom() + ratear(e.cupom.ajuste));
    for (const ItemCupomECF& item : e.cupom.itens)
        if (!item.cancelado)
            totalDoTributo(item.tributo) -= item.valor;
    for (const PagamentoECF& p : e.cupom.pagamentos)
        if (TotalizadorECF* f = formaProgramada(p.forma))
            f->total -= p.valor;
    // The change left the form's total only if the coupon was closed, so it is put back only then:
    // 1100 paid with 100 of change stood at 1000, and -1100 + 100 brings it to 0. The phase must
    // be read before it becomes Cancelado below.
    if (e.cupom.faseAtual() == FaseCupomECF::Fechado && e.cupom.troco() > 0)
        formaProgramada(e.cupom.pagamentos.back().forma)->total += e.cupom.troco();
    ++e.cancelados;
    e.cupom.fase = static_cast<int>(FaseCupomECF::Cancelado);
    e.documento = static_cast<int>(DocumentoECF::Nenhum);
}

int DispositivoECF::cancelarCupom()
{
    // An open coupon is cancelled on its own paper, without a new COO; a closed one needs a new
    // document that refers to it.
    if (e.cupomAberto()) {
        imprimir(BobinaECF::colunas(QStringLiteral("CUPOM CANCELADO"), TextoECF::valor(-e.cupom.liquido())));
        estornarCupom();
        rodape();
        e.ultimoDocumento = m_agora;
        return Feito;
    }
    const bool fechadoNoDia = e.haCupom && e.cupom.faseAtual() == FaseCupomECF::Fechado && e.movimento.isValid()
        && e.cupom.coo >= e.cooInicialDia;
    // A coupon with COO 100 and two linked vouchers is still the latest while the counter is at
    // 102; any other document breaks the equality. After that, only the two-hour option allows the
    // cancellation, with exactly 7200 seconds still accepted.
    const bool ultimoDocumento = e.cupom.coo + e.cupom.vinculados == e.coo;
    const bool dentroDoPrazo = e.cancelamento2Horas && e.cupom.fechamento.secsTo(m_agora) <= 2 * 3600;
    if (e.documentoAberto() != DocumentoECF::Nenhum || !fechadoNoDia || !(ultimoDocumento || dentroDoPrazo))
        return recusar(St1DocumentoImpede, St2CancelamentoNegado);
    novoDocumento(QStringLiteral("CUPOM FISCAL CANCELADO"));
    imprimir(BobinaECF::colunas(QStringLiteral("COO do cupom cancelado: ") + numero(e.cupom.coo, 6),
                                TextoECF::valor(-e.cupom.liquido())));
    estornarCupom();
    rodape();
    return Feito;
}

// The day as a reduction made now would record it, with the CRZ the next reduction will take.
// Without an open movement it uses today's date, and the initial COO lies one past the final one,
// an empty range.
ReducaoZECF DispositivoECF::diaAtual() const
{
    ReducaoZECF dia;
    dia.crz = e.crz + 1;
    dia.cro = e.cro;
    dia.cooInicial = e.movimento.isValid() ? e.cooInicialDia : e.coo + 1;
    dia.cooFinal = e.coo;
    dia.movimento = e.movimento.isValid() ? e.movimento : m_agora.date();
    dia.emissao = m_agora;
    dia.gtInicial = e.movimento.isValid() ? e.gtInicialDia : e.gt;
    dia.gtFinal = e.gt;
    dia.totais = e.dia;
    return dia;
}

ReducaoZECF DispositivoECF::ultimoDia() const
{
    return e.memoriaFiscal.empty() ? diaAtual() : e.memoriaFiscal.back();
}

void DispositivoECF::imprimirTotaisDoDia(const ReducaoZECF& dia)
{
    imprimir(BobinaECF::colunas(QStringLiteral("Movimento"), dia.movimento.toString(QStringLiteral("dd/MM/yyyy"))));
    imprimir(BobinaECF::colunas(QStringLiteral("COO inicial / final"),
                                numero(dia.cooInicial, 6) + u'/' + numero(dia.cooFinal, 6)));
    imprimir(BobinaECF::colunas(QStringLiteral("CRZ / CRO"), numero(dia.crz, 4) + u'/' + numero(dia.cro, 4)));
    imprimir(BobinaECF::colunas(QStringLiteral("GT inicial"), TextoECF::valor(dia.gtInicial)));
    imprimir(BobinaECF::colunas(QStringLiteral("GT final"), TextoECF::valor(dia.gtFinal)));
    imprimir(BobinaECF::colunas(QStringLiteral("Venda bruta"), TextoECF::valor(dia.totais.vendaBruta)));
    imprimir(BobinaECF::colunas(QStringLiteral("Cancelamentos"), TextoECF::valor(dia.totais.cancelamentos)));
    imprimir(BobinaECF::colunas(QStringLiteral("Descontos"), TextoECF::valor(dia.totais.descontos)));
    imprimir(BobinaECF::colunas(QStringLiteral("Acréscimos"), TextoECF::valor(dia.totais.acrescimos)));
    // The label comes from the position in the list, the same numbering that tributo() gives to
    // sold items.
    for (size_t i = 0; i < dia.totais.aliquotas.size(); ++i) {
        const AliquotaECF& a = dia.totais.aliquotas[i];
        imprimir(BobinaECF::colunas(QStringLiteral("T") + numero(static_cast<qint64>(i) + 1, 2)
                                        + (a.iss ? QStringLiteral(" ISS ") : QStringLiteral(" ICMS ")) + a.valor,
                                    TextoECF::valor(a.total)));
    }
    imprimir(BobinaECF::colunas(QStringLiteral("F substituição"), TextoECF::valor(dia.totais.substituicao)));
    imprimir(BobinaECF::colunas(QStringLiteral("I isento"), TextoECF::valor(dia.totais.isento)));
    imprimir(BobinaECF::colunas(QStringLiteral("N não incidência"), TextoECF::valor(dia.totais.naoTributado)));
}

int DispositivoECF::leituraX()
{
    if (e.documentoAberto() != DocumentoECF::Nenhum)
        return recusar(St1DocumentoImpede);
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    // The reading is allowed on a pending or closed day, but must not open a new movement there.
    // Otherwise it counts as the day's first document, so the day opens before the COO is raised.
    if (!reducaoPendente() && !diaEncerrado())
        abrirDiaSeFechado();
    novoDocumento(QStringLiteral("LEITURA X"));
    imprimirTotaisDoDia(diaAtual());
    for (const TotalizadorECF& f : e.formas)
        imprimir(BobinaECF::colunas(f.nome, TextoECF::valor(f.total)));
    imprimir(BobinaECF::colunas(QStringLiteral("Sangria"), TextoECF::valor(e.sangria)));
    imprimir(BobinaECF::colunas(QStringLiteral("Suprimento"), TextoECF::valor(e.suprimento)));
    rodape();
    return Feito;
}

void DispositivoECF::zerarDia()
{
    // The programmed rates outlive the day: they are moved out before the totals are reset, then
    // put back with zeroed amounts.
    std::vector<AliquotaECF> aliquotas = std::move(e.dia.aliquotas);
    for (AliquotaECF& a : aliquotas)
        a.total = 0;
    e.dia = TotaisDiaECF();
    e.dia.aliquotas = std::move(aliquotas);
    e.sangria = e.suprimento = 0;
    for (TotalizadorECF& f : e.formas)
        f.total = 0;
    for (TotalizadorECF& t : e.naoFiscais)
        t.total = 0;
    // Must be read before the movement is cleared on the next line, since diaEncerrado depends on
    // this date.
    e.ultimaReducao = e.movimento.isValid() ? e.movimento : m_agora.date();
    e.movimento = QDate();
}

int DispositivoECF::reducaoZ()
{
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    if (diaEncerrado())
        return recusar(St1DiaEncerrado);
    // Done while the day is still open, so the cancellation enters the totals that this reduction
    // records.
    if (e.cupomAberto())
        cancelarCupom();
    e.documento = static_cast<int>(DocumentoECF::Nenhum);
    // Printed first so that the day's final COO is the reduction's own number.
    novoDocumento(QStringLiteral("REDUÇÃO Z"));
    ++e.crz;
    ReducaoZECF dia = diaAtual();
    // diaAtual counts one ahead, but the counter has just been raised: from 12 it is now 13 and
    // diaAtual says 14, so the right number is set here.
    dia.crz = e.crz;
    imprimirTotaisDoDia(dia);
    rodape();
    // Taken, like the copy stored in the fiscal memory, before zerarDia wipes the amounts.
    dia.fechamento = e.fechamentoAtual();
    e.memoriaFiscal.push_back(dia);
    zerarDia();
    return Feito;
}

int DispositivoECF::leituraMemoriaFiscal(const QString& titulo, const std::function<bool(const ReducaoZECF&)>& faixa)
{
    if (e.documentoAberto() != DocumentoECF::Nenhum)
        return recusar(St1DocumentoImpede);
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    // Neither a pending nor a closed day stops this reading, and it opens no movement. When the
    // range keeps no reduction, the heading and footer are still printed.
    novoDocumento(titulo);
    for (const ReducaoZECF& r : e.memoriaFiscal) {
        if (!faixa(r))
            continue;
        imprimir(BobinaECF::colunas(QStringLiteral("CRZ ") + numero(r.crz, 4) + u' '
                                        + r.movimento.toString(QStringLiteral("dd/MM/yyyy")),
                                    TextoECF::valor(r.totais.vendaLiquida())));
    }
    rodape();
    return Feito;
}

int DispositivoECF::configuracao()
{
    if (e.documentoAberto() != DocumentoECF::Nenhum)
        return recusar(St1DocumentoImpede);
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    novoDocumento(QStringLiteral("CONFIGURAÇÃO DO ECF"));
    imprimir(BobinaECF::colunas(QStringLiteral("Marca / modelo"), e.marca + u' ' + e.modelo));
    imprimir(BobinaECF::colunas(QStringLiteral("Firmware"), e.firmware));
    for (size_t i = 0; i < e.dia.aliquotas.size(); ++i)
        imprimir(BobinaECF::colunas(QStringLiteral("T") + numero(static_cast<qint64>(i) + 1, 2),
                                    (e.dia.aliquotas[i].iss ? QStringLiteral("ISS ") : QStringLiteral("ICMS "))
                                        + e.dia.aliquotas[i].valor));
    imprimir(BobinaECF::colunas(QStringLiteral("Arredondamento"), e.arredondamento ? QStringLiteral("SIM")
                                                                                   : QStringLiteral("NÃO")));
    rodape();
    return Feito;
}

int DispositivoECF::relatorioTipo60(const QString& titulo)
{
    // The number is captured before the reading starts. With an empty fiscal memory it is that of
    // the day in progress, so the report lists no reduction.
    return leituraMemoriaFiscal(titulo, [ultimo = ultimoDia().crz](const ReducaoZECF& r) { return r.crz == ultimo; });
}

int DispositivoECF::sangria(qint64 valor)
{
    if (valor <= 0)
        return ParametroInvalido;
    if (const auto recusa = abrirDocumentoDoDia(QStringLiteral("COMPROVANTE NÃO-FISCAL")))
        return *recusa;
    ++e.gnf;
    e.sangria += valor;
    // The first non-fiscal slot collects withdrawals by position, not by name; supplies use the
    // second.
    if (!e.naoFiscais.empty())
        e.naoFiscais[0].total += valor;
    imprimir(QStringLiteral("GNF:") + numero(e.gnf, 6));
    imprimir(BobinaECF::colunas(QStringLiteral("SANGRIA"), TextoECF::valor(valor)));
    rodape();
    return Feito;
}

int DispositivoECF::suprimento(qint64 valor, QString& nomeForma)
{
    if (valor <= 0)
        return ParametroInvalido;
    if (const auto recusa = abrirDocumentoDoDia(QStringLiteral("COMPROVANTE NÃO-FISCAL")))
        return *recusa;
    // Written back to the caller only once the document is open. A form that is not programmed is
    // accepted: it is printed, but the amount then enters no form's total.
    nomeForma = nomeForma.trimmed().isEmpty() ? QStringLiteral("Dinheiro") : nomeForma.trimmed().left(16);
    ++e.gnf;
    e.suprimento += valor;
    if (e.naoFiscais.size() > 1)
        e.naoFiscais[1].total += valor;
    if (TotalizadorECF* f = formaProgramada(nomeForma))
        f->total += valor;
    imprimir(QStringLiteral("GNF:") + numero(e.gnf, 6));
    imprimir(BobinaECF::colunas(QStringLiteral("SUPRIMENTO"), TextoECF::valor(valor)));
    imprimir(BobinaECF::colunas(nomeForma, TextoECF::valor(valor)));
    rodape();
    return Feito;
}

int DispositivoECF::abrirVinculado(QString& nomeForma, std::optional<qint64> valor, std::optional<int> coo)
{
    const TotalizadorECF* f = forma(nomeForma);
    if (!f)
        return FormaNaoProgramada;
    const bool cupomFechado = e.haCupom && e.cupom.faseAtual() == FaseCupomECF::Fechado;
    // Vouchers must follow their coupon directly: after coupon 100, the first requires the counter
    // at 100 and the second at 101. A COO or value left out is not checked, and the printed value
    // is then all that was paid in that form.
    const bool logoAposCupom = e.cupom.coo + e.cupom.vinculados == e.coo;
    const qint64 pagoNaForma = e.cupom.pagoNaForma(f->nome);
    if (e.documentoAberto() != DocumentoECF::Nenhum || !cupomFechado || !logoAposCupom || pagoNaForma <= 0
        || (coo && *coo != e.cupom.coo) || (valor && *valor > pagoNaForma))
        return recusar(St1DocumentoImpede);
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    nomeForma = f->nome;
    // Raised together with the COO in novoDocumento, which keeps the coupon the latest one for
    // further vouchers and for its cancellation.
    ++e.cupom.vinculados;
    novoDocumento(QStringLiteral("COMPROVANTE CRÉDITO OU DÉBITO"));
    ++e.gnf;
    ++e.cdc;
    e.documento = static_cast<int>(DocumentoECF::Vinculado);
    imprimir(BobinaECF::colunas(QStringLiteral("GNF:") + numero(e.gnf, 6), QStringLiteral("CDC:") + numero(e.cdc, 4)));
    imprimir(BobinaECF::colunas(QStringLiteral("COO do documento vinculado:"), numero(e.cupom.coo, 6)));
    imprimir(BobinaECF::colunas(nomeForma, TextoECF::valor(valor.value_or(pagoNaForma))));
    return Feito;
}

// The caller names the kind of document it means to write on, so text for a voucher cannot land in
// an open report or coupon.
int DispositivoECF::usarDocumento(DocumentoECF documento, const QString& texto)
{
    if (e.documentoAberto() != documento)
        return recusar(St1DocumentoImpede);
    if (e.papel() == EstadoPapelECF::Fim)
        return recusar(St1SemPapel);
    m_impressao << BobinaECF::quebrar(texto);
    e.ultimoDocumento = m_agora;
    return Feito;
}

int DispositivoECF::fecharDocumento(DocumentoECF documento)
{
    if (e.documentoAberto() != documento)
        return recusar(St1DocumentoImpede);
    rodape();
    e.documento = static_cast<int>(DocumentoECF::Nenhum);
    e.ultimoDocumento = m_agora;
    return Feito;
}

int DispositivoECF::relatorioGerencial(const QString& texto)
{
    // The first call opens the report and later ones add to it. With a coupon or voucher open,
    // this block is skipped and usarDocumento refuses the text.
    if (e.documentoAberto() == DocumentoECF::Nenhum) {
        if (const auto recusa = abrirDocumentoDoDia(QStringLiteral("RELATÓRIO GERENCIAL")))
            return *recusa;
        ++e.gnf;
        ++e.grg;
        e.documento = static_cast<int>(DocumentoECF::Gerencial);
        imprimir(BobinaECF::colunas(QStringLiteral("GNF:") + numero(e.gnf, 6), QStringLiteral("GRG:") + numero(e.grg, 6)));
    }
    return usarDocumento(DocumentoECF::Gerencial, texto);
}

int DispositivoECF::flags() const
{
    int f = 0;
    if (e.cupomAberto())
        f |= FlagCupomAberto;
    // Set in addition to the open-coupon flag, so a coupon being closed shows both.
    if (e.cupomAberto() && e.cupom.faseAtual() != FaseCupomECF::Itens)
        f |= FlagFechamentoIniciado;
    if (e.horarioVerao)
        f |= FlagHorarioVerao;
    if (diaEncerrado())
        f |= FlagDiaEncerrado;
    if (reducaoPendente())
        f |= FlagReducaoPendente;
    return f;
}

qint64 DispositivoECF::subTotal() const
{
    return e.cupomAberto() ? e.cupom.liquido() : 0;
}

int DispositivoECF::ultimoItem() const
{
    // Still answers after the coupon is closed or cancelled, until the next one opens, and counts
    // cancelled items; subTotal falls to 0 as soon as no coupon is open.
    return e.haCupom ? static_cast<int>(e.cupom.itens.size()) : 0;
}
