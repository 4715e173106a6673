/*
 * Passes each cash book operation on to the data access object, inside a guard that is given the
 * class and member name. m_vo and the data access work on the same record, so a new one must come
 * in through setObVO, which hands it to both.
 */
#include "BOCaixaGeral.h"

#include "BOSistema.h"
#include "ErrosMelvane.h"
#include "Recordset.h"

BOCaixaGeral::BOCaixaGeral() : m_vo(std::make_shared<VOCaixaGeral>())
{
    m_dal.setObVO(m_vo);
}

void BOCaixaGeral::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    // Without a system object the data access gets a null record instead of a reference taken
    // through a null pointer.
    m_dal.setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

void BOCaixaGeral::setObVO(std::shared_ptr<VOCaixaGeral> vo)
{
    m_vo = std::move(vo);
    m_dal.setObVO(m_vo);
}

template <class F> auto BOCaixaGeral::protegido(const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembroBO(m_sistema, "BOCaixaGeral", membro, std::forward<F>(corpo));
}

db::Recordset BOCaixaGeral::rsLancamentos(const QDateTime& Dt_Lancamento)
{
    return protegido("rsLancamentos", [&] { return m_dal.rsLancamentos(Dt_Lancamento); });
}

Currency BOCaixaGeral::SaldoFinal()
{
    return protegido("SaldoFinal", [&] { return m_dal.SaldoFinal(); });
}

bool BOCaixaGeral::AtualizaSaldo(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento)
{
    return protegido("AtualizaSaldo", [&] {
        int16_t No_TentativaCorrecao = 0;
        return m_dal.AtualizaSaldo(Dt_Lancamento, Vl_Lancamento, No_TentativaCorrecao);
    });
}

Currency BOCaixaGeral::SaldoAnterior(const QDateTime& Dt_Lancamento)
{
    return protegido("SaldoAnterior", [&] { return m_dal.SaldoAnterior(Dt_Lancamento); });
}
