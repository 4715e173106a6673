#include "MensagemProcessamento.h"

namespace {

class SemJanela : public MensagemProcessamento {
public:
    void setCaption(const QString&) override {}
    void Show() override {}
    void Refresh() override {}
    QString Acao() const override { return m_acao; }
    void setAcao(const QString& Acao) override { m_acao = Acao; }

private:
    QString m_acao;
};

}  // namespace

std::unique_ptr<MensagemProcessamento> MensagemProcessamento::criar()
{
    return criarOu<SemJanela>();
}

void MensagemProcessamento::cmdCancelar_Click()
{
    setAcao(Acao() + QStringLiteral(" - Cancelando."));
    m_cancelado = true;
}
