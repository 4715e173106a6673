#include "FormularioDialogo.h"

namespace {

class SemJanela : public FormularioDialogo {
public:
    void setLblTitulo(const QString&) override {}
    void setLblMensagem(const QString&) override {}
    void Show() override {}
    void Refresh() override {}
    void Hide() override {}
};

}  // namespace

std::unique_ptr<FormularioDialogo> FormularioDialogo::criar()
{
    return criarOu<SemJanela>();
}
