# The Win32 backend's dialogs: the real dialog manager, with the templates
# of the module's resources.
orvalie_framework_sources(dialog_box)
