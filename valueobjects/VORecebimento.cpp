#include "VORecebimento.h"

#include "AtribuicaoComEvento.h"
#include "VORecebimentoCupom.h"

VO_TABELA(VORecebimento, VORECEBIMENTO_PROPRIEDADES)

void VORecebimento::setCd_TipoRecebimento(uint8_t valor)
{
    vo::guardarEAvisar(m_Cd_TipoRecebimento, valor, mudouTipoRecebimento);
}

std::shared_ptr<VORecebimentoCupom> VORecebimento::ObVORecebimentoCupom() const
{
    if (!m_cupom)
        m_cupom = std::make_shared<VORecebimentoCupom>();
    return m_cupom;
}

void VORecebimento::setObVORecebimentoCupom(std::shared_ptr<VORecebimentoCupom> cupom)
{
    m_cupom = std::move(cupom);
}

QDateTime VORecebimento::Dt_Emissao() const
{
    return ObVORecebimentoCupom()->Dt_Emissao;
}

void VORecebimento::setDt_Emissao(QDateTime valor)
{
    ObVORecebimentoCupom()->Dt_Emissao = valor;
}

int32_t VORecebimento::No_CupomFiscal() const
{
    return ObVORecebimentoCupom()->No_CupomFiscal;
}

void VORecebimento::setNo_CupomFiscal(int32_t valor)
{
    ObVORecebimentoCupom()->No_CupomFiscal = valor;
}

uint8_t VORecebimento::No_Impressora() const
{
    return ObVORecebimentoCupom()->No_Impressora;
}

void VORecebimento::setNo_Impressora(uint8_t valor)
{
    ObVORecebimentoCupom()->No_Impressora = valor;
}

// The receipt's own number first; the link's copy differs from it after a
// reset or once another link is held.
void VORecebimento::setNo_Recebimento(int32_t valor)
{
    m_No_Recebimento = valor;
    ObVORecebimentoCupom()->No_Recebimento = valor;
}
