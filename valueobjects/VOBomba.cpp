#include "VOBomba.h"

#include "Erro.h"
#include "Relogio.h"

VO_TABELA(VOBomba, VOBOMBA_PROPRIEDADES)

namespace {

// A percentage of the table price: the exact product to four places, then
// the hundredth part back to four places, half to even.
Currency percentual(Currency preco, Currency taxa)
{
    return Currency::deDouble((preco * taxa).paraDouble() / 100.0);
}

}  // namespace

// The box reports a one-digit address as two characters; kept in that form
// so that every read of it matches the box's deliveries.
void VOBomba::setDe_EnderecoLogicoBico(QString valor)
{
    m_De_EnderecoLogicoBico = valor.size() == 1 ? QLatin1Char('0') + valor : valor;
}

void VOBomba::setCd_Produto(int32_t valor)
{
    m_Cd_Produto = valor;
    mudouProduto();
    Relogio::atual().cederInterface();
}

// Asks the holder to refresh the table price first; a price that comes out
// zero or negative is the caller's to refuse.
Currency VOBomba::Vl_PrecoVenda() const
{
    return relancarComFonte("VOBomba", "Vl_PrecoVenda", [this] {
        mudouProduto();
        Relogio::atual().cederInterface();
        return precoVenda();
    });
}

Currency VOBomba::precoVenda() const
{
    if (Vl_PrecoTabela == Currency())
        return Currency();
    switch (Cd_AltPreco) {
    case AcrescimoPercentualEnum: return Vl_PrecoTabela + percentual(Vl_PrecoTabela, Tx_Acrescimo);
    case AcrescimoValorEnum: return Vl_PrecoTabela + Vl_Acrescimo;
    case DescontoPercentualEnum: return Vl_PrecoTabela - percentual(Vl_PrecoTabela, Tx_Desconto);
    case DescontoValorEnum: return Vl_PrecoTabela - Vl_Desconto;
    }
    return Vl_PrecoTabela;
}
