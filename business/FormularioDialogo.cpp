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

FormularioDialogo::Fabrica& fabricaInstalada()
{
    static FormularioDialogo::Fabrica fabrica;
    return fabrica;
}

}  // namespace

FormularioDialogo::Fabrica FormularioDialogo::instalar(Fabrica fabrica)
{
    return std::exchange(fabricaInstalada(), std::move(fabrica));
}

std::unique_ptr<FormularioDialogo> FormularioDialogo::criar()
{
    if (const Fabrica& fabrica = fabricaInstalada())
        return fabrica();
    return std::make_unique<SemJanela>();
}
